/*
 * Draws roads and site symbols over a map's land with a QPainter, taking the sites from the
 * terrain. PaintRoads collects every qualifying pair of sites into one path and strokes it twice:
 * a wide dark edge, then a narrow light centre. PaintSites sends each site, by its kind, to a
 * drawing routine. These routines are built from the Ring and Star polygon helpers and the shared
 * Wall and Turrets strokes. Pen and brush are left at whatever was drawn last. Calling PaintRoads
 * before PaintSites puts the roads under the walls.
 */
#include "SitePainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace velmora::gen {

namespace {

constexpr double kPi = std::numbers::pi;
// Pairs farther apart than this many canvas units get no road, whatever lies between them.
constexpr double kLongestRoad = 150;

const QColor kRoadEdge(62, 50, 36, 210);
const QColor kRoad(192, 172, 128);
const QColor kWallShadow(50, 48, 46);
const QColor kWall(172, 166, 156);
const QColor kCourtyard(122, 114, 98);
const QColor kTowerTop(184, 178, 168);
const QColor kPalisade(98, 70, 42);
const QColor kCampGround(146, 126, 92);
const QColor kTent(220, 210, 182);
const QColor kTentEdge(92, 78, 60);
const QColor kRuinStone(178, 172, 160);
const QColor kRuinPlaza(150, 144, 130, 190);
const QColor kWaypointStone(162, 158, 148);
const QColor kWaypointCrystal(86, 214, 224);

// Teams 1, 2 and 3 give green, blue and red. Any other value, including 0 for objectives, gives
// grey.
QColor TeamColour(int team) {
    switch (team) {
    case 1:
        return {64, 176, 76};
    case 2:
        return {74, 124, 226};
    case 3:
        return {206, 64, 52};
    default:
        return {170, 170, 170};
    }
}

// Corners are evenly spaced on a circle, starting at angle turn. With 8 corners and turn pi/8, no
// corner lies on an axis, so the octagon has flat sides facing along both axes.
QPolygonF Ring(QPointF centre, int corners, double radius, double turn) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const double angle = turn + 2 * kPi * i / corners;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

QPolygonF Star(QPointF centre, int points, double outer, double inner, double turn) {
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // Outer and inner radii alternate every pi/points radians, so the even indices are the
        // outer tips and the odd ones the notches.
        const double angle = turn + kPi * i / points;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

// A stone wall: a dark footing under a light crown.
void Wall(QPainter& painter, const QPolygonF& outline, double thickness) {
    // The shadow pass also fills the courtyard and is 2.4 wider than the crown, so a 1.2-unit dark
    // rim shows on each side of the light wall.
    painter.setBrush(kCourtyard);
    painter.setPen(QPen(kWallShadow, thickness + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(outline);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kWall, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(outline);
}

void Turrets(QPainter& painter, const QPolygonF& at, double radius, const QColor& top) {
    painter.setPen(QPen(kWallShadow, 1.3));
    painter.setBrush(top);
    for (const QPointF& point : at) {
        painter.drawEllipse(point, radius, radius);
    }
}

void Castle(QPainter& painter, QPointF centre) {
    const QPolygonF walls = Ring(centre, 8, 29, kPi / 8);
    Wall(painter, walls, 3.4);
    // Turrets go on each of the eight wall corners. The square hall is drawn afterwards so it lies
    // on the courtyard fill.
    Turrets(painter, walls, 5, kTowerTop);
    painter.setPen(QPen(kWallShadow, 1.5));
    painter.setBrush(QColor(150, 144, 134));
    painter.drawPolygon(Ring(centre, 4, 12, kPi / 4));
}

void Keep(QPainter& painter, QPointF centre) {
    const QPolygonF walls = Star(centre, 5, 25, 18, -kPi / 2);
    Wall(painter, walls, 3);
    QPolygonF points;
    // Even indices of the star are its five outer tips, so turrets sit on the points and not in
    // the notches.
    for (int i = 0; i < walls.size(); i += 2) {
        points << walls[i];
    }
    Turrets(painter, points, 4, kTowerTop);
}

void Tower(QPainter& painter, QPointF centre) {
    const QPolygonF walls = Ring(centre, 20, 18, 0);
    Wall(painter, walls, 2.8);
    // The twenty-sided ring reads as a circle. The four turrets use the same radius at 45-degree
    // offsets, so they sit on the wall itself.
    Turrets(painter, Ring(centre, 4, 18, kPi / 4), 3.4, kTowerTop);
}

void Camp(QPainter& painter, QPointF centre) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCampGround);
    painter.drawEllipse(centre, 18, 18);
    QPen stakes(kPalisade, 3.2, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths count in pen widths: 0.9 × 3.2 ≈ 2.9 units of stake, then 1.6 units of gap,
    // around the circle.
    stakes.setDashPattern({0.9, 0.5});
    painter.setPen(stakes);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 18, 18);
    painter.setPen(QPen(kTentEdge, 1.1));
    painter.setBrush(kTent);
    // Tents sit at radius 22, just outside the 18-unit palisade, at fixed angles, so every camp
    // has the same layout.
    for (double angle : {-2.4, -0.5, 1.3, 2.6}) {
        const QPointF at = centre + QPointF(22 * std::cos(angle), 22 * std::sin(angle));
        painter.drawPolygon(
            QPolygonF{at + QPointF(-4, 3), at + QPointF(4, 3), at + QPointF(0, -4)});
    }
}

void Ruin(QPainter& painter, QPointF centre, double seed) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRuinPlaza);
    painter.drawEllipse(centre, 17, 17);
    const QRectF circle(centre - QPointF(16, 16), QSizeF(32, 32));
    for (int piece = 0; piece < 5; ++piece) {
        // drawArc angles are in sixteenths of a degree. Each of the five pieces starts 72 degrees
        // after the last, shifted by the seed. Example: piece 1 with seed 2 starts at (72 + 74) ×
        // 16 = 2336, which is 146 degrees.
        const int start = static_cast<int>((piece * 72 + seed * 37) * 16) % (360 * 16);
        // Spans run from 38 to 54 degrees. Piece 2 gives 38 + 22 % 17 = 43 degrees.
        const int span = (38 + (piece * 11) % 17) * 16;
        painter.setPen(QPen(kWallShadow, 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(circle, start, span);
        painter.setPen(QPen(kRuinStone, 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(circle, start, span);
    }
    painter.setPen(QPen(kWallShadow, 0.8));
    painter.setBrush(kRuinStone);
    for (int block = 0; block < 4; ++block) {
        // Loose blocks sit at radius 21, outside the broken ring of radius 16. They start at a
        // seed-dependent angle and are 1.6 radians apart.
        const double angle = seed * 1.7 + block * 1.6;
        const QPointF at = centre + QPointF(21 * std::cos(angle), 21 * std::sin(angle));
        painter.drawRect(QRectF(at - QPointF(1.6, 1.2), QSizeF(3.2, 2.4)));
    }
}

void Citadel(QPainter& painter, QPointF centre, int team) {
    const QPolygonF walls = Ring(centre, 12, 26, 0);
    Wall(painter, walls, 3.6);
    QPolygonF corners;
    // Every second one of the twelve corners gets a turret in the team colour, six in all.
    for (int i = 0; i < walls.size(); i += 2) {
        corners << walls[i];
    }
    Turrets(painter, corners, 5, TeamColour(team));
    painter.setPen(QPen(kWallShadow, 1.6));
    painter.setBrush(QColor(156, 150, 140));
    painter.drawPolygon(Ring(centre, 6, 11, kPi / 6));
    // The central disc is the team colour darkened: darker(115) divides its value by 1.15.
    painter.setBrush(TeamColour(team).darker(115));
    painter.drawEllipse(centre, 5.5, 5.5);
}

void Waypoint(QPainter& painter, QPointF centre, int team) {
    painter.setPen(QPen(kWallShadow, 1.4));
    painter.setBrush(kWaypointStone);
    painter.drawEllipse(centre, 9, 9);
    painter.setPen(QPen(QColor(30, 90, 100), 1.1));
    painter.setBrush(kWaypointCrystal);
    painter.drawPolygon(QPolygonF{centre + QPointF(0, -7), centre + QPointF(4.5, 0),
                                  centre + QPointF(0, 7), centre + QPointF(-4.5, 0)});
    // The team's pennant beside it.
    const QPointF pole = centre + QPointF(11, -2);
    painter.setPen(QPen(kWallShadow, 1.2));
    painter.drawLine(pole, pole + QPointF(0, -12));
    painter.setPen(QPen(kWallShadow, 0.8));
    painter.setBrush(TeamColour(team));
    painter.drawPolygon(
        QPolygonF{pole + QPointF(0, -12), pole + QPointF(8, -9.5), pole + QPointF(0, -7)});
}

double Distance(const CSite& a, const CSite& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Checks 23 interior points on the straight line between the sites, skipping both ends. The way
// counts as mostly water when more than 9 of them are water, since 24 × 2 / 5 is 9 in integer
// arithmetic.
bool MostlyWater(const CMapTerrain& terrain, const CSite& a, const CSite& b) {
    int wet = 0;
    constexpr int kSamples = 24;
    for (int i = 1; i < kSamples; ++i) {
        const double t = static_cast<double>(i) / kSamples;
        wet += terrain.IsWater(static_cast<int>(a.x + (b.x - a.x) * t),
                               static_cast<int>(a.y + (b.y - a.y) * t));
    }
    return wet > kSamples * 2 / 5;
}

} // namespace

void CSitePainter::PaintRoads(QPainter& painter, const CMapTerrain& terrain) {
    const std::vector<CSite>& sites = terrain.Sites();
    QPainterPath roads;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        for (std::size_t j = i + 1; j < sites.size(); ++j) {
            const double length = Distance(sites[i], sites[j]);
            // The length test comes first, so far pairs skip the 23 terrain lookups of the water
            // test.
            if (length > kLongestRoad || MostlyWater(terrain, sites[i], sites[j])) {
                continue;
            }
            bool nearer = false;
            // A third site strictly closer to both ends blocks the road. Take three sites in a
            // triangle whose longest side is AB: C blocks AB, while AC and BC are still joined.
            for (std::size_t k = 0; k < sites.size() && !nearer; ++k) {
                nearer = k != i && k != j && Distance(sites[i], sites[k]) < length &&
                         Distance(sites[j], sites[k]) < length;
            }
            if (nearer) {
                continue;
            }
            // A gentle bend, the same each time for the same two sites.
            const QPointF from(sites[i].x, sites[i].y);
            const QPointF to(sites[j].x, sites[j].y);
            const QPointF middle = (from + to) / 2;
            // across is the unit vector perpendicular to the road. The curve's control point is
            // pushed along it by bend.
            const QPointF across(-(to.y() - from.y()) / length, (to.x() - from.x()) / length);
            // The bend depends only on the two sites' coordinates, so it is the same on every run.
            // It is at most 13% of the length either way; for a 100-unit road, the control point
            // moves at most 13 units.
            const double bend = std::sin(sites[i].x * 0.37 + sites[j].y * 0.73) * 0.13 * length;
            // Each road is its own subpath in the shared path, so all roads are stroked together
            // with round caps at the sites.
            roads.moveTo(from);
            roads.quadTo(middle + across * bend, to);
        }
    }
    // Wide dark stroke, then narrow light stroke over it: (4.4 - 2.2) / 2 leaves a 1.1-unit dark
    // edge along each side.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRoadEdge, 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(roads);
    painter.setPen(QPen(kRoad, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(roads);
}

void CSitePainter::PaintSites(QPainter& painter, const CMapTerrain& terrain) {
    for (const CSite& site : terrain.Sites()) {
        const QPointF centre(site.x, site.y);
        switch (site.kind) {
        case CSite::EKind::Castle:
            Castle(painter, centre);
            break;
        case CSite::EKind::Keep:
            Keep(painter, centre);
            break;
        case CSite::EKind::Tower:
            Tower(painter, centre);
            break;
        case CSite::EKind::Camp:
            Camp(painter, centre);
            break;
        case CSite::EKind::Ruin:
            // The ruin's seed comes from its position, so its broken pattern is the same on every
            // run but differs from ruin to ruin.
            Ruin(painter, centre, site.x * 0.1 + site.y * 0.03);
            break;
        case CSite::EKind::Citadel:
            Citadel(painter, centre, site.team);
            break;
        case CSite::EKind::Waypoint:
            Waypoint(painter, centre, site.team);
            break;
        }
    }
}

} // namespace velmora::gen
