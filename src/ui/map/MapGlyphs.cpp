/*
 * Paints every sprite the map draws, once, at construction: team-coloured balls and globes, the
 * objective kind glyphs, the guild shield, the flame, the bloodlust sun and the kill banner. Each
 * comes from a free function that paints with antialiasing onto a transparent premultiplied image,
 * mostly a 32 × 32 cell. The constructor stores each picture at the index of its sprite. Balls and
 * globes share OwnerColour, so a team's colour is set in one place.
 */
#include "ui/map/MapGlyphs.h"

#include "core/model/Codes.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace velmora {

namespace {

const QColor kOutline(24, 22, 20, 220);
const QColor kGlyphFill(250, 248, 240);
const QColor kGlyphLine(28, 26, 24, 235);

// The fill is transparent, so anything left unpainted stays see-through when the sprite is drawn
// over the map.
QImage Blank(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

void Prepare(QPainter& painter) {
    // Smooths every curve and slanted edge on these small pictures.
    painter.setRenderHint(QPainter::Antialiasing);
}

// A shaded sphere in the colour, lit from the upper left.
void Sphere(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    // The gradient's centre sits up and left of the sphere's centre, by 0.35 and 0.4 of the
    // radius, and reaches 1.35 radii. The highlight therefore falls upper left and the lower right
    // darkens towards the rim.
    QRadialGradient light(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.35);
    light.setColorAt(0.0, colour.lighter(165));
    light.setColorAt(0.45, colour);
    light.setColorAt(1.0, colour.darker(175));
    // The outline grows with the sphere but is at least 1 pixel wide: radius 13.5 gives 1.125, and
    // radius 28 gives about 2.33.
    painter.setPen(QPen(kOutline, std::max(1.0, radius / 12.0)));
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);
}

QImage Ball(int team) {
    QImage picture = Blank(32, 32);
    QPainter painter(&picture);
    Prepare(painter);
    // At radius 13.5 about the cell's centre, the sphere spans 2.5 to 29.5, which leaves room for
    // the outline pen.
    Sphere(painter, {16, 16}, 13.5, CMapGlyphs::OwnerColour(team));
    return picture;
}

QImage Globe(int team) {
    QImage picture = Blank(64, 64);
    QPainter painter(&picture);
    Prepare(painter);
    const QColor colour = CMapGlyphs::OwnerColour(team);
    // A soft dark halo lifts the globe off any background.
    QRadialGradient halo(QPointF(32, 32), 32);
    // Inside 0.8 of the radius (25.6 pixels) the halo keeps its full dark colour, which the sphere
    // of radius 28 covers. From there it fades to clear at 32 pixels, so only a shadow ring about
    // 4 pixels wide shows.
    halo.setColorAt(0.8, QColor(0, 0, 0, 110));
    halo.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(QPointF(32, 32), 32, 32);
    // The sphere is drawn after the halo so that it covers the halo's dark centre.
    Sphere(painter, {32, 32}, 28, colour);
    // A thin bright ring just inside the rim.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    // Radius 24.5 puts the ring 3.5 pixels inside the sphere's rim at 28.
    painter.drawEllipse(QPointF(32, 32), 24.5, 24.5);
    return picture;
}

// Glyphs are drawn in white with a dark outline, within 8 pixels of the
// centre of their 32 x 32 cell, so a ring of the marker shows around them.
void Glyph(QPainter& painter, const QPainterPath& path) {
    // Round caps and joins keep the outline from spiking at the glyphs' sharp corners.
    painter.setPen(QPen(kGlyphLine, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kGlyphFill);
    painter.drawPath(path);
}

QPainterPath Battlements(qreal left, qreal right, qreal top, qreal bottom, int teeth) {
    // A wall from left to right with teeth merlons along its top.
    QPainterPath path;
    // The width is split into 2·teeth−1 equal steps that alternate merlon and gap, with gaps 2.5
    // deep. For teeth 3 from 10.5 to 21.5 the step is 11/5 = 2.2, which puts merlons at 10.5–12.7,
    // 14.9–17.1 and 19.3–21.5.
    const qreal step = (right - left) / (2 * teeth - 1);
    path.moveTo(left, bottom);
    path.lineTo(left, top);
    for (int i = 0; i < 2 * teeth - 1; ++i) {
        const qreal x = left + step * (i + 1);
        const bool merlon = i % 2 == 0;
        path.lineTo(x, merlon ? top : top + 2.5);
        // Each step but the last ends with a vertical edge, down into a gap or back up to a
        // merlon. The last merlon ends level at the top, and the path then drops to the bottom at
        // the right.
        if (i + 1 < 2 * teeth - 1) {
            path.lineTo(x, merlon ? top + 2.5 : top);
        } else {
            path.lineTo(x, top);
        }
    }
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}

QImage KindGlyph(EMapSprite sprite) {
    QImage picture = Blank(32, 32);
    QPainter painter(&picture);
    Prepare(painter);
    QPainterPath path;
    switch (sprite) {
    case EMapSprite::Camp: {
        // A tent with its door.
        path.moveTo(16, 8.5);
        path.lineTo(23.5, 22);
        path.lineTo(8.5, 22);
        path.closeSubpath();
        Glyph(painter, path);
        QPainterPath door;
        door.moveTo(16, 15);
        door.lineTo(18.5, 22);
        door.lineTo(13.5, 22);
        door.closeSubpath();
        painter.setBrush(kGlyphLine);
        painter.drawPath(door);
        break;
    }
    case EMapSprite::Tower: {
        // A parapet with three merlons over a narrower shaft, an arrow slit.
        path.addPath(Battlements(10.5, 21.5, 8, 13, 3));
        // The shaft starts at 12.5, half a pixel above the parapet's bottom at 13, so the two
        // overlap. simplified() then merges them into one outline with no stroke across the joint.
        path.addRect(QRectF(12, 12.5, 8, 11));
        Glyph(painter, path.simplified());
        // Dark details are filled with no pen after the outline, so they sit on top of the white
        // body.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGlyphLine);
        painter.drawRect(QRectF(15.1, 15, 1.8, 4));
        break;
    }
    case EMapSprite::Keep: {
        // Two two-merlon towers stand at the sides, with a lower wall between them from 14 down
        // and a dark doorway in it.
        path.addPath(Battlements(8.5, 13.5, 9, 23.5, 2));
        path.addPath(Battlements(18.5, 23.5, 9, 23.5, 2));
        path.addRect(QRectF(13.5, 14, 5, 9.5));
        Glyph(painter, path.simplified());
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGlyphLine);
        painter.drawRect(QRectF(14.7, 18, 2.6, 5.5));
        break;
    }
    case EMapSprite::Castle: {
        // Side towers start at 12 and a taller middle tower at 7.5, joined by a wall block that
        // holds the doorway.
        path.addPath(Battlements(8.5, 12, 12, 24, 2));
        path.addPath(Battlements(20, 23.5, 12, 24, 2));
        path.addPath(Battlements(13.25, 18.75, 7.5, 24, 2));
        path.addRect(QRectF(12, 15.5, 8, 8.5));
        Glyph(painter, path.simplified());
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGlyphLine);
        painter.drawRect(QRectF(14.7, 19, 2.6, 5));
        break;
    }
    case EMapSprite::Temple: {
        // Roof, three columns, a step.
        path.moveTo(16, 8.5);
        path.lineTo(24, 13);
        path.lineTo(8, 13);
        path.closeSubpath();
        // The middle column spans 14.75 to 17.25, centred on 16, with gaps of 2.75 to the outer
        // two.
        for (const qreal x : {9.5, 14.75, 20.0}) {
            path.addRect(QRectF(x, 13.5, 2.5, 7));
        }
        path.addRect(QRectF(8, 20.5, 16, 2.5));
        Glyph(painter, path);
        break;
    }
    case EMapSprite::Hollow: {
        // A rock with a cave mouth.
        path.moveTo(8, 23);
        path.cubicTo(8, 12, 12, 8.5, 16, 8.5);
        path.cubicTo(20, 8.5, 24, 12, 24, 23);
        path.closeSubpath();
        Glyph(painter, path);
        QPainterPath mouth;
        mouth.moveTo(12.5, 23);
        mouth.cubicTo(12.5, 17, 14, 15, 16, 15);
        mouth.cubicTo(18, 15, 19.5, 17, 19.5, 23);
        mouth.closeSubpath();
        // The mouth is filled in the outline colour while Glyph's pen is still set, so it is also
        // outlined.
        painter.setBrush(kGlyphLine);
        painter.drawPath(mouth);
        break;
    }
    case EMapSprite::Estate: {
        // A manor: roof and walls with a door.
        path.moveTo(16, 8);
        path.lineTo(24.5, 15);
        path.lineTo(22.5, 15);
        path.lineTo(22.5, 23.5);
        path.lineTo(9.5, 23.5);
        path.lineTo(9.5, 15);
        path.lineTo(7.5, 15);
        path.closeSubpath();
        Glyph(painter, path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGlyphLine);
        painter.drawRect(QRectF(14.6, 18, 2.8, 5.5));
        break;
    }
    case EMapSprite::Overlook: {
        // An eye.
        path.moveTo(7.5, 16);
        path.quadTo(16, 7, 24.5, 16);
        path.quadTo(16, 25, 7.5, 16);
        path.closeSubpath();
        Glyph(painter, path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGlyphLine);
        painter.drawEllipse(QPointF(16, 16), 3.2, 3.2);
        break;
    }
    case EMapSprite::Ascent: {
        // Stairs going up to the right.
        path.moveTo(8, 23.5);
        path.lineTo(8, 19);
        path.lineTo(13, 19);
        path.lineTo(13, 14);
        path.lineTo(18, 14);
        path.lineTo(18, 9);
        path.lineTo(24, 9);
        path.lineTo(24, 23.5);
        path.closeSubpath();
        Glyph(painter, path);
        break;
    }
    // Any sprite without a case, such as the balls, gets a blank transparent cell.
    default:
        break;
    }
    return picture;
}

// The guild shield sits in the top-left 12 x 14 of its cell: it is placed
// by its cell's corner beside the marker.
QImage Shield() {
    QImage picture = Blank(32, 32);
    QPainter painter(&picture);
    Prepare(painter);
    QPainterPath path;
    // The top runs flat from 1 to 11 at 1.5, the straight sides go down to 7, and two curves meet
    // at the point (6, 13.3), inside the 12 × 14 corner.
    path.moveTo(1, 1.5);
    path.lineTo(11, 1.5);
    path.lineTo(11, 7);
    path.cubicTo(11, 10.5, 8, 12.3, 6, 13.3);
    path.cubicTo(4, 12.3, 1, 10.5, 1, 7);
    path.closeSubpath();
    // The gradient runs down the shield's height, from pale gold to a darker amber.
    QLinearGradient metal(0, 1, 0, 13);
    metal.setColorAt(0, QColor(255, 226, 120));
    metal.setColorAt(1, QColor(214, 150, 30));
    painter.setPen(QPen(kOutline, 1.2));
    painter.setBrush(metal);
    painter.drawPath(path);
    painter.setPen(QPen(QColor(120, 60, 10), 1.3));
    // The cross's two lines meet at (6, 6), on the shield's centre line.
    painter.drawLine(QPointF(6, 3.5), QPointF(6, 11));
    painter.drawLine(QPointF(3, 6), QPointF(9, 6));
    return picture;
}

// The flame sits in the top-left 12 x 12 of its cell, above the marker.
QImage Flame() {
    QImage picture = Blank(32, 32);
    QPainter painter(&picture);
    Prepare(painter);
    QPainterPath outer;
    // The outline starts at the tip (6, 0.5), swells to both sides, rounds off at the base near y
    // 11.8 and returns to the tip. A pale ellipse low inside it makes the hot core.
    outer.moveTo(6, 0.5);
    outer.cubicTo(8, 3.5, 11.5, 5.5, 11.5, 8);
    outer.cubicTo(11.5, 10.5, 9, 11.8, 6, 11.8);
    outer.cubicTo(3, 11.8, 0.5, 10.5, 0.5, 8);
    outer.cubicTo(0.5, 5.5, 4, 4.5, 6, 0.5);
    QLinearGradient fire(0, 0, 0, 12);
    fire.setColorAt(0, QColor(255, 70, 20));
    fire.setColorAt(1, QColor(255, 170, 30));
    painter.setPen(QPen(QColor(110, 20, 0, 230), 1.0));
    painter.setBrush(fire);
    painter.drawPath(outer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 150));
    painter.drawEllipse(QPointF(6, 8.6), 2.2, 2.6);
    return picture;
}

QImage Sun() {
    QImage picture = Blank(32, 32);
    QPainter painter(&picture);
    Prepare(painter);
    QPainterPath rays;
    for (int i = 0; i < 12; ++i) {
        // Twelve rays are set 30 degrees apart (π/6). Each ray's base spans 10 degrees (π/18)
        // either side of its direction at radius 7, and its tip reaches radius 14; ray 0's tip is
        // at (30, 16).
        const qreal angle = i * M_PI / 6;
        const qreal side = M_PI / 18;
        rays.moveTo(16 + 7 * std::cos(angle - side), 16 + 7 * std::sin(angle - side));
        rays.lineTo(16 + 14 * std::cos(angle), 16 + 14 * std::sin(angle));
        rays.lineTo(16 + 7 * std::cos(angle + side), 16 + 7 * std::sin(angle + side));
        rays.closeSubpath();
    }
    painter.setPen(QPen(QColor(90, 10, 0, 200), 1.0));
    painter.setBrush(QColor(255, 120, 40));
    painter.drawPath(rays);
    // The core of radius 8 covers the rays' bases at radius 7. Its gradient centre at (14, 14)
    // puts the bright part up and left.
    QRadialGradient core(QPointF(14, 14), 10);
    core.setColorAt(0, QColor(255, 240, 160));
    core.setColorAt(1, QColor(230, 40, 20));
    painter.setBrush(core);
    painter.drawEllipse(QPointF(16, 16), 8, 8);
    return picture;
}

// A dark plate with crossed swords above the three number boxes.
QImage Banner() {
    // The picture's size comes from CMapDrawList's banner constants. The plate drawn inside it is
    // 95 × 45 at a half-pixel offset.
    QImage picture = Blank(CMapDrawList::kBannerWidth, CMapDrawList::kBannerHeight);
    QPainter painter(&picture);
    Prepare(painter);
    painter.setPen(QPen(QColor(230, 200, 140, 220), 1.2));
    painter.setBrush(QColor(26, 22, 20, 215));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 95, 45), 5, 5);
    painter.setPen(QPen(QColor(236, 236, 236), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The two blades cross near (48, 13).
    painter.drawLine(QPointF(39, 5), QPointF(56, 20));
    painter.drawLine(QPointF(57, 5), QPointF(40, 20));
    painter.setPen(QPen(QColor(230, 190, 90), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Each gold stroke crosses one blade near its lower end, by (40, 20) and (56, 20).
    painter.drawLine(QPointF(41.5, 15), QPointF(45.5, 19));
    painter.drawLine(QPointF(54.5, 15), QPointF(50.5, 19));
    return picture;
}

} // namespace

QColor CMapGlyphs::OwnerColour(int team) {
    // Green, blue and red each have their own colour; any other value, kTeamNone included, gets
    // grey.
    switch (team) {
    case kTeamGreen:
        return {46, 184, 62};
    case kTeamBlue:
        return {44, 120, 240};
    case kTeamRed:
        return {222, 44, 38};
    default:
        return {158, 158, 152};
    }
}

CMapGlyphs::CMapGlyphs() {
    // Each picture is stored at the index of its sprite's enumerator.
    auto set = [this](EMapSprite sprite, QImage picture) {
        pictures_[static_cast<std::size_t>(sprite)] = std::move(picture);
    };
    set(EMapSprite::BallGreen, Ball(kTeamGreen));
    set(EMapSprite::BallBlue, Ball(kTeamBlue));
    set(EMapSprite::BallRed, Ball(kTeamRed));
    set(EMapSprite::BallGrey, Ball(kTeamNone));
    // The nine objective kinds share KindGlyph, with one call each.
    for (const EMapSprite kind : {EMapSprite::Camp, EMapSprite::Tower, EMapSprite::Keep,
                                  EMapSprite::Castle, EMapSprite::Temple, EMapSprite::Hollow,
                                  EMapSprite::Estate, EMapSprite::Overlook, EMapSprite::Ascent}) {
        set(kind, KindGlyph(kind));
    }
    set(EMapSprite::Shield, Shield());
    set(EMapSprite::Flame, Flame());
    set(EMapSprite::Bloodlust, Sun());
    set(EMapSprite::GlobeGreen, Globe(kTeamGreen));
    set(EMapSprite::GlobeBlue, Globe(kTeamBlue));
    set(EMapSprite::GlobeRed, Globe(kTeamRed));
    set(EMapSprite::KillBanner, Banner());
}

} // namespace velmora
