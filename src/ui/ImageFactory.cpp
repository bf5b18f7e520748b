/*
 * Draws every picture the program shows with QPainter at run time instead of loading image files.
 * It covers button faces, the strip of small list icons, status icons, flags, time decorations,
 * bloodlust drops, the splash picture and the app icon. Each picture starts from a transparent
 * premultiplied image from Blank, except the opaque splash, and turns on antialiasing through
 * Prepare. Shape helpers draw in a 16 x 16 cell at the origin; callers scale or translate the
 * painter to move them. The icon strip is painted once, cell by cell, into a single long image,
 * and StripIcon cuts one cell out of it per request.
 */
#include "ui/ImageFactory.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace velmora {

namespace {

constexpr QColor kGreen{40, 170, 60};
constexpr QColor kBlue{50, 100, 230};
constexpr QColor kRed{220, 50, 40};
constexpr QColor kDarkGrey{80, 80, 80};
constexpr QColor kNeutralGrey{150, 150, 150};
constexpr QColor kDark{60, 60, 64};

// Team 1 is green, 2 blue and 3 red. Every other value, 0 included, is neutral grey.
QColor TeamColour(int team) {
    switch (team) {
    case 1:
        return kGreen;
    case 2:
        return kBlue;
    case 3:
        return kRed;
    default:
        return kNeutralGrey;
    }
}

void Prepare(QPainter& painter) {
    // Every drawing helper expects antialiasing, so each image turns it on right after its painter
    // is made.
    painter.setRenderHint(QPainter::Antialiasing, true);
}

// A shaded ball filling a 16 x 16 cell at the origin.
void DrawBall(QPainter& painter, QPointF centre, double radius, QColor colour) {
    // The gradient's centre is moved up-left by a third of the radius and reaches 1.4 times the
    // radius. The highlight therefore sits up-left and the far edge stays in the darker colour.
    // For a radius of 6.5, the centre moves about 2.17 px and the gradient reaches 9.1 px.
    QRadialGradient shade(centre + QPointF(-radius / 3, -radius / 3), radius * 1.4);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(160));
    painter.setPen(QPen(colour.darker(200), 0.8));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);
}

// The top edge rises from both corners, 12% of the height down, to a point at the top centre. The
// sides run straight to half height, and two quadratic curves meet at the bottom centre.
QPainterPath ShieldPath(QRectF box) {
    QPainterPath path;
    path.moveTo(box.left(), box.top() + box.height() * 0.12);
    path.lineTo(box.center().x(), box.top());
    path.lineTo(box.right(), box.top() + box.height() * 0.12);
    path.lineTo(box.right(), box.top() + box.height() * 0.5);
    path.quadTo(box.right(), box.bottom() - box.height() * 0.15, box.center().x(), box.bottom());
    path.quadTo(box.left(), box.bottom() - box.height() * 0.15, box.left(),
                box.top() + box.height() * 0.5);
    path.closeSubpath();
    return path;
}

void DrawShield(QPainter& painter, QRectF box, QColor colour) {
    // The diagonal gradient lightens the top-left and darkens the bottom-right; the outline is
    // darker still.
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(1, colour.darker(140));
    painter.setPen(QPen(colour.darker(220), 1));
    painter.setBrush(shade);
    painter.drawPath(ShieldPath(box));
}

void DrawCrenellatedBlock(QPainter& painter, QRectF body, int merlons, QColor colour) {
    QPainterPath path;
    path.addRect(body);
    // The top is split into 2n - 1 equal steps, and merlons fill the even ones, so the first and
    // last sit flush with the corners. Example: width 6 with 3 merlons gives a step of 1.2 and
    // merlons at 0, 2.4 and 4.8, the last ending at 6.
    const double step = body.width() / (2 * merlons - 1);
    for (int i = 0; i < merlons; ++i) {
        // Merlons are 2.5 px tall above the body's top, so bodies are placed at least 2.5 px below
        // the cell's top.
        path.addRect(QRectF(body.left() + 2 * i * step, body.top() - 2.5, step, 2.5));
    }
    painter.setPen(QPen(colour.darker(200), 0.8));
    painter.setBrush(colour);
    // Simplifying merges the body and merlons into one outline, so the pen draws no seam where
    // they touch.
    painter.drawPath(path.simplified());
}

// Camp, tower, keep or castle (type 1..4) in a 16 x 16 cell.
void DrawObjective(QPainter& painter, int type, QColor colour) {
    // Type 1 is the tent and 2 the tower; 3 is the keep, and any other value, 4 included, draws
    // the castle.
    switch (type) {
    case 1: { // a tent
        QPolygonF tent;
        tent << QPointF(8, 2) << QPointF(15, 14) << QPointF(1, 14);
        painter.setPen(QPen(colour.darker(200), 0.8));
        painter.setBrush(colour);
        painter.drawPolygon(tent);
        painter.setBrush(colour.darker(180));
        QPolygonF door;
        door << QPointF(8, 7) << QPointF(10.5, 14) << QPointF(5.5, 14);
        painter.drawPolygon(door);
        break;
    }
    case 2: // a slim tower
        DrawCrenellatedBlock(painter, QRectF(5, 4.5, 6, 10), 3, colour);
        painter.fillRect(QRectF(7, 10, 2, 4.5), colour.darker(180));
        break;
    case 3: // a keep: wall between two towers
        DrawCrenellatedBlock(painter, QRectF(1, 4.5, 4, 10), 2, colour);
        DrawCrenellatedBlock(painter, QRectF(11, 4.5, 4, 10), 2, colour);
        DrawCrenellatedBlock(painter, QRectF(5, 8, 6, 6.5), 2, colour);
        painter.fillRect(QRectF(7, 10.5, 2, 4), colour.darker(180));
        break;
    default: // a castle: three towers, the middle one tall
        DrawCrenellatedBlock(painter, QRectF(0.5, 7, 4, 8), 2, colour);
        DrawCrenellatedBlock(painter, QRectF(11.5, 7, 4, 8), 2, colour);
        DrawCrenellatedBlock(painter, QRectF(5.5, 3, 5, 12), 3, colour);
        painter.fillRect(QRectF(7, 11, 2, 4), colour.darker(180));
        break;
    }
}

// Five kinds of ruin (0..4) in a 16 x 16 cell.
void DrawRuin(QPainter& painter, int kind, QColor colour) {
    // All ruins share one fill and a darker outline, set once before the switch.
    painter.setPen(QPen(colour.darker(200), 0.8));
    painter.setBrush(colour);
    switch (kind) {
    case 0: { // broken column
        QPolygonF column;
        column << QPointF(5, 14) << QPointF(5, 5) << QPointF(8, 3) << QPointF(11, 6)
               << QPointF(11, 14);
        painter.drawPolygon(column);
        break;
    }
    case 1: { // arch
        QPainterPath arch;
        arch.moveTo(2, 14);
        arch.lineTo(2, 7);
        // Qt measures angles counter-clockwise from three o'clock, so the outer arc runs from the
        // left side over the top to the right. The inner arc runs back from right to left, leaving
        // the opening.
        arch.arcTo(QRectF(2, 2, 12, 10), 180, -180);
        arch.lineTo(14, 14);
        arch.lineTo(11, 14);
        arch.lineTo(11, 8);
        arch.arcTo(QRectF(5, 5, 6, 6), 0, 180);
        arch.lineTo(5, 14);
        arch.closeSubpath();
        painter.drawPath(arch);
        break;
    }
    case 2: // two pillars of different height
        painter.drawRect(QRectF(3, 4, 3, 10));
        painter.drawRect(QRectF(10, 7, 3, 7));
        painter.drawRect(QRectF(2, 13, 12, 1.5));
        break;
    case 3: // stone circle
        for (int i = 0; i < 6; ++i) {
            // Six stones at 60° steps on a circle of radius 5 around the cell's centre.
            const double angle = i * M_PI / 3;
            painter.drawEllipse(QPointF(8 + 5 * std::cos(angle), 8 + 5 * std::sin(angle)), 2, 2);
        }
        break;
    default: { // obelisk
        QPolygonF obelisk;
        obelisk << QPointF(8, 1) << QPointF(10.5, 4) << QPointF(10, 14) << QPointF(6, 14)
                << QPointF(5.5, 4);
        painter.drawPolygon(obelisk);
        break;
    }
    }
}

void DrawArrow(QPainter& painter, QColor colour) {
    QPolygonF arrow;
    // The shaft runs from x 2 to 9 between y 6 and 10, and the head's tip points right at (15, 8).
    arrow << QPointF(2, 6) << QPointF(9, 6) << QPointF(9, 2.5) << QPointF(15, 8) << QPointF(9, 13.5)
          << QPointF(9, 10) << QPointF(2, 10);
    painter.setPen(QPen(colour.darker(200), 0.8));
    painter.setBrush(colour);
    painter.drawPolygon(arrow);
}

void DrawCross(QPainter& painter, QRectF box, QColor colour, double width) {
    // Round caps keep the ends of a thick cross soft.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}

void DrawStripIcon(QPainter& painter, int index) {
    // The strip's index ranges run in order, and each branch subtracts its range's first index.
    // Below kOwnerBall come the objectives, then owner balls up to kBlank, then protection
    // minutes, and so on up to kCount.
    if (index < strip::kOwnerBall) {
        static constexpr std::array<QColor, 4> kMapColours = {kGreen, kBlue, kRed, kDarkGrey};
        const int objective = index - strip::kObjective;
        // Four types per colour: the objective's offset modulo 4 picks the type and the offset
        // divided by 4 picks the map colour. Example: offset 5 gives type 2, a tower, in blue;
        // offset 13 gives a dark grey tower.
        DrawObjective(painter, objective % 4 + 1, kMapColours[objective / 4]);
    } else if (index < strip::kBlank) {
        // Owner ball offset 0 is neutral grey, and offsets 1 to 3 take the team colours.
        DrawBall(painter, {8, 8}, 6.5, TeamColour(index - strip::kOwnerBall));
        // Every owner ball after the first gets a white star; the neutral one stays plain.
        if (index > strip::kOwnerBall) {
            CImageFactory::DrawStar(painter, {8, 8.3}, 4.2, 0.45, Qt::white);
        }
    } else if (index == strip::kBlank) {
        // empty: no status
    } else if (index < strip::kClaimed) {
        static constexpr std::array<QColor, 5> kMinutes = {
            QColor(225, 30, 30), QColor(245, 130, 20), QColor(250, 180, 90), QColor(240, 220, 40),
            QColor(60, 190, 60)};
        // Five protection minutes run from red through orange and yellow to green, one colour per
        // minute index.
        DrawBall(painter, {8, 8}, 6, kMinutes[index - strip::kProtectionMinute]);
    } else if (index == strip::kClaimed) {
        DrawShield(painter, QRectF(2.5, 1.5, 11, 13), QColor(240, 140, 30));
    } else if (index < strip::kReleased) {
        // The previous owner's arrow is coloured by offset as TeamColour reads it: 0 grey, 1
        // green, 2 blue, 3 red.
        DrawArrow(painter, TeamColour(index - strip::kPreviousOwner));
    } else if (index == strip::kReleased) {
        DrawShield(painter, QRectF(2.5, 1.5, 11, 13), QColor(170, 170, 175));
        DrawCross(painter, QRectF(5, 4.5, 6, 7), Qt::black, 2);
    } else if (index < strip::kCount) {
        const int ruin = index - strip::kRuin;
        // Five kinds per team: the offset modulo 5 picks the ruin and the offset divided by 5,
        // plus 1, the team. Example: offset 7 gives kind 2, two pillars, in blue.
        DrawRuin(painter, ruin % 5, TeamColour(ruin / 5 + 1));
    }
}

// Draws a ball with a meridian ellipse half as wide as the box, an equator and an axis drawn in a
// lighter line.
void DrawGlobe(QPainter& painter, QRectF box, QColor colour) {
    DrawBall(painter, box.center(), box.width() / 2, colour);
    painter.setPen(QPen(colour.lighter(180), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box.center(), box.width() / 4, box.height() / 2);
    painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
}

void DrawCircularArrows(QPainter& painter, QPointF centre, double radius, QColor colour) {
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt arc angles are in sixteenths of a degree. The two arcs each span 130°, from 30° and from
    // 210°, leaving gaps at the left and right for the heads.
    painter.drawArc(box, 30 * 16, 130 * 16);
    painter.drawArc(box, 210 * 16, 130 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    QPolygonF head1;
    // The head at the circle's left points down and the one at its right points up, so both follow
    // the same turning direction.
    head1 << centre + QPointF(-radius - 2.5, -1) << centre + QPointF(-radius + 2.5, -1)
          << centre + QPointF(-radius, 2.5);
    QPolygonF head2;
    head2 << centre + QPointF(radius - 2.5, 1) << centre + QPointF(radius + 2.5, 1)
          << centre + QPointF(radius, -2.5);
    painter.drawPolygon(head1);
    painter.drawPolygon(head2);
}

QImage TrackingImage(bool running) {
    // The image is 48 x 16: a globe in the first 16 px cell, arrows around x 24 and the state sign
    // in the last cell.
    QImage image = CImageFactory::Blank(48, 16);
    QPainter painter(&image);
    Prepare(painter);
    DrawGlobe(painter, QRectF(1, 1, 14, 14), QColor(40, 110, 200));
    DrawCircularArrows(painter, {24, 8}, 5, QColor(70, 70, 70));
    // Running shows a green play triangle and stopped a red square.
    if (running) {
        QPolygonF triangle;
        triangle << QPointF(35, 2) << QPointF(46, 8) << QPointF(35, 14);
        painter.setPen(QPen(QColor(20, 110, 20), 0.8));
        painter.setBrush(QColor(40, 190, 50));
        painter.drawPolygon(triangle);
    } else {
        painter.setPen(QPen(QColor(120, 10, 10), 0.8));
        painter.setBrush(QColor(215, 30, 30));
        painter.drawRect(QRectF(35, 3, 10, 10));
    }
    return image;
}

QImage MapImage() {
    QImage image = CImageFactory::Blank(48, 16);
    QPainter painter(&image);
    Prepare(painter);
    const std::array<QColor, 3> panels = {QColor(225, 205, 150), QColor(205, 185, 130),
                                          QColor(225, 205, 150)};
    for (int i = 0; i < 3; ++i) {
        QPolygonF panel;
        const double left = 9 + i * 10;
        // The middle panel drops 1.5 px on its left edge while its neighbours drop on their right,
        // which folds the map in a zigzag. Panel 1, for example, has its top at 3.5 on the left
        // and 2 on the right.
        const double drop = (i % 2 == 0) ? 0 : 1.5;
        panel << QPointF(left, 2 + drop) << QPointF(left + 10, 2 + (1.5 - drop))
              << QPointF(left + 10, 14 + (1.5 - drop) - 1.5) << QPointF(left, 14 + drop - 1.5);
        painter.setPen(QPen(QColor(120, 95, 50), 0.8));
        painter.setBrush(panels[i]);
        painter.drawPolygon(panel);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 150, 70));
    painter.drawEllipse(QPointF(15, 7), 3, 2.2);
    painter.setBrush(QColor(70, 120, 220));
    painter.drawEllipse(QPointF(30, 9), 3.5, 2);
    painter.setPen(QPen(QColor(200, 30, 30), 1.2, Qt::DotLine));
    // A dotted red route links the green patch to the blue one.
    painter.drawLine(QPointF(17, 8), QPointF(36, 6));
    return image;
}

QImage SmallButton(int width) {
    // Every small button face is 16 px high; only the width varies, 18 px for most and 20 px for
    // the gears.
    return CImageFactory::Blank(width, 16);
}

QImage DropImage(QColor colour) {
    QImage image = SmallButton(18);
    QPainter painter(&image);
    Prepare(painter);
    QPainterPath drop;
    drop.moveTo(9, 1.5);
    drop.cubicTo(12, 6, 14.5, 8.5, 14.5, 10.5);
    // A sweep of -180° from 0° runs clockwise on screen through the bottom, closing the drop's
    // round base.
    drop.arcTo(QRectF(3.5, 5, 11, 10), 0, -180);
    drop.cubicTo(3.5, 8.5, 6, 6, 9, 1.5);
    painter.setPen(QPen(colour.darker(180), 0.8));
    painter.setBrush(colour);
    painter.drawPath(drop);
    return image;
}

QImage FlameImage() {
    QImage image = SmallButton(18);
    QPainter painter(&image);
    Prepare(painter);
    QPainterPath outer;
    outer.moveTo(9, 1);
    outer.cubicTo(10, 5, 15, 7, 14, 11);
    outer.cubicTo(13.5, 14, 11, 15, 9, 15);
    outer.cubicTo(6, 15, 4, 13, 4, 10.5);
    outer.cubicTo(4, 8, 6, 7, 6.5, 4.5);
    outer.cubicTo(7.5, 6, 7.5, 7, 8, 7.5);
    outer.cubicTo(9, 5, 9.5, 3, 9, 1);
    // A vertical gradient runs from yellow at the tip to orange at the base, with a pale inner
    // core drawn on top.
    QLinearGradient fire(9, 1, 9, 15);
    fire.setColorAt(0, QColor(255, 200, 40));
    fire.setColorAt(1, QColor(235, 90, 10));
    painter.setPen(QPen(QColor(170, 60, 0), 0.8));
    painter.setBrush(fire);
    painter.drawPath(outer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 235, 120));
    painter.drawEllipse(QPointF(9, 11.5), 2, 2.8);
    return image;
}

QImage CrossImage(QColor colour) {
    QImage image = SmallButton(18);
    QPainter painter(&image);
    Prepare(painter);
    // The cross fills a 10 px square with a 3 px pen.
    DrawCross(painter, QRectF(4, 3, 10, 10), colour, 3);
    return image;
}

QImage LetterImage(QColor colour) {
    QImage image = SmallButton(18);
    QPainter painter(&image);
    Prepare(painter);
    QFont font("Arial");
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    // The letter is drawn first 1 px down-right in a darker shade and then in the colour itself,
    // which gives it a shadow.
    painter.setPen(colour.darker(170));
    painter.drawText(QRectF(1, 1, 18, 16), Qt::AlignCenter, "A");
    painter.setPen(colour);
    painter.drawText(QRectF(0, 0, 18, 16), Qt::AlignCenter, "A");
    return image;
}

QImage ShieldImage(QColor colour) {
    QImage image = SmallButton(18);
    QPainter painter(&image);
    Prepare(painter);
    DrawShield(painter, QRectF(3.5, 1, 11, 14), colour);
    painter.setPen(QPen(colour.lighter(160), 1));
    painter.drawLine(QPointF(9, 3), QPointF(9, 12.5));
    return image;
}

QImage FootprintsImage(QColor colour) {
    QImage image = SmallButton(18);
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Two prints, each an oval sole with a small heel 4.3 px below it, offset diagonally.
    for (const auto& [x, y] : {std::pair{5.0, 10.0}, std::pair{11.5, 4.5}}) {
        painter.drawEllipse(QPointF(x, y), 2.2, 3.2);
        painter.drawEllipse(QPointF(x, y + 4.3), 1.6, 1.3);
    }
    return image;
}

QImage BarChartImage(bool coloured) {
    QImage image = SmallButton(18);
    QPainter painter(&image);
    Prepare(painter);
    const std::array<QColor, 3> colours =
        coloured ? std::array<QColor, 3>{kGreen, kBlue, kRed}
                 : std::array<QColor, 3>{Qt::black, Qt::black, Qt::black};
    const std::array<double, 3> heights = {7, 12, 9};
    for (int i = 0; i < 3; ++i) {
        // Bars stand on y 15, with heights 7, 12 and 9 and x positions 3, 7.5 and 12.
        painter.fillRect(QRectF(3 + i * 4.5, 15 - heights[i], 3.2, heights[i]), colours[i]);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(1.5, 15), QPointF(16.5, 15));
    return image;
}

void DrawGear(QPainter& painter, QPointF centre, double radius, QColor colour) {
    QPainterPath gear;
    const int teeth = 8;
    // There are 16 segments of π/8 each. Even ones sit at the full radius and odd ones at 0.72 of
    // it, and the jump between segments draws each tooth's flank.
    for (int i = 0; i < teeth * 2; ++i) {
        const double r = (i % 2 == 0) ? radius : radius * 0.72;
        const double a0 = i * M_PI / teeth;
        const double a1 = (i + 1) * M_PI / teeth;
        const QPointF p0 = centre + QPointF(r * std::cos(a0), r * std::sin(a0));
        const QPointF p1 = centre + QPointF(r * std::cos(a1), r * std::sin(a1));
        if (i == 0) {
            gear.moveTo(p0);
        } else {
            gear.lineTo(p0);
        }
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    // With the odd-even fill rule, the added inner circle is a hole rather than more fill.
    gear.addEllipse(centre, radius * 0.3, radius * 0.3);
    gear.setFillRule(Qt::OddEvenFill);
    painter.setPen(QPen(colour.darker(170), 0.6));
    painter.setBrush(colour);
    painter.drawPath(gear);
}

QImage GearsImage() {
    QImage image = SmallButton(20);
    QPainter painter(&image);
    Prepare(painter);
    DrawGear(painter, {7, 9}, 6.2, QColor(130, 135, 145));
    // The small gear sits up-right, overlapping the big one.
    DrawGear(painter, {15, 5}, 4, QColor(170, 150, 90));
    return image;
}

QImage SiegeImage() {
    QImage image = SmallButton(18);
    QPainter painter(&image);
    Prepare(painter);
    // A catapult arm on a frame, with a small clock face.
    painter.setPen(QPen(QColor(110, 70, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(2, 14), QPointF(12, 14));
    painter.drawLine(QPointF(4, 14), QPointF(7, 9));
    painter.drawLine(QPointF(10, 14), QPointF(7, 9));
    painter.drawLine(QPointF(7, 9), QPointF(2.5, 3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 90, 90));
    painter.drawEllipse(QPointF(2.5, 3), 1.8, 1.8);
    painter.setPen(QPen(QColor(30, 30, 30), 0.8));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(13, 5), 4, 4);
    painter.drawLine(QPointF(13, 5), QPointF(13, 2.5));
    painter.drawLine(QPointF(13, 5), QPointF(15, 5));
    return image;
}

QImage RankingsImage() {
    QImage image = SmallButton(18);
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(QPen(QColor(60, 60, 60), 0.6));
    painter.setBrush(QColor(205, 205, 210));
    painter.drawRect(QRectF(1.5, 8, 5, 7));
    painter.setBrush(QColor(235, 190, 40));
    painter.drawRect(QRectF(6.5, 4, 5, 11));
    painter.setBrush(QColor(200, 130, 70));
    painter.drawRect(QRectF(11.5, 10, 5, 5));
    // The star sits above the tallest, gold step.
    CImageFactory::DrawStar(painter, {9, 1.8}, 2, 0.45, QColor(235, 190, 40));
    return image;
}

QImage HouseImage() {
    QImage image = CImageFactory::Blank(16, 16);
    QPainter painter(&image);
    Prepare(painter);
    QPolygonF roof;
    roof << QPointF(8, 1.5) << QPointF(15, 8) << QPointF(1, 8);
    painter.setPen(QPen(QColor(110, 30, 20), 0.8));
    painter.setBrush(QColor(190, 60, 40));
    painter.drawPolygon(roof);
    painter.setPen(QPen(QColor(90, 70, 40), 0.8));
    painter.setBrush(QColor(240, 225, 185));
    painter.drawRect(QRectF(3, 8, 10, 6.5));
    painter.setBrush(QColor(120, 80, 40));
    painter.drawRect(QRectF(6.5, 10, 3, 4.5));
    return image;
}

QImage StatusImage(int id) {
    QImage image = CImageFactory::Blank(32, 32);
    QPainter painter(&image);
    Prepare(painter);
    // The 26 px box leaves a 3 px margin in the 32 px image; balls of radius 13 fill it.
    const QRectF box(3, 3, 26, 26);
    switch (id) {
    case icon::kWorking: // yellow ball with turning arrows
        DrawBall(painter, box.center(), 13, QColor(240, 200, 40));
        DrawCircularArrows(painter, box.center(), 7, QColor(80, 60, 0));
        break;
    case icon::kDone: { // green ball with a check mark
        DrawBall(painter, box.center(), 13, QColor(50, 170, 60));
        painter.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF tick;
        tick << QPointF(9, 16) << QPointF(14, 21) << QPointF(23, 10);
        painter.drawPolyline(tick);
        break;
    }
    case icon::kFailed: // red ball with a cross
        DrawBall(painter, box.center(), 13, QColor(215, 35, 35));
        DrawCross(painter, QRectF(10, 10, 12, 12), Qt::white, 3.2);
        break;
    case icon::kStale: { // grey ball with a stopped clock
        DrawBall(painter, box.center(), 13, QColor(140, 140, 150));
        painter.setPen(QPen(Qt::white, 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box.center(), 8, 8);
        painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.center(), box.center() + QPointF(0, -6));
        painter.drawLine(box.center(), box.center() + QPointF(4.5, 0));
        break;
    }
    case icon::kDownloadingColours: { // a palette with three dots
        painter.setPen(QPen(QColor(120, 85, 40), 1));
        painter.setBrush(QColor(225, 190, 130));
        painter.drawEllipse(box);
        const std::array<QColor, 4> dots = {kRed, kGreen, kBlue, QColor(240, 200, 40)};
        for (int i = 0; i < 4; ++i) {
            // Four dots are set 0.45π apart starting at -0.8π on a radius of 8 around the centre,
            // followed by a white disc down-right.
            const double angle = -M_PI * 0.8 + i * M_PI * 0.45;
            painter.setPen(Qt::NoPen);
            painter.setBrush(dots[i]);
            painter.drawEllipse(box.center() + QPointF(8 * std::cos(angle), 8 * std::sin(angle)), 3,
                                3);
        }
        painter.setBrush(Qt::white);
        painter.drawEllipse(box.center() + QPointF(4, 6), 3, 3);
        break;
    }
    case CImageFactory::kListBusyIcon:
        DrawGlobe(painter, box, QColor(150, 150, 150));
        break;
    case CImageFactory::kListReadyIcon:
        DrawGlobe(painter, box, QColor(40, 110, 210));
        break;
    case CImageFactory::kListFailedIcon: {
        // The 18 x 16 flame doubled to 36 x 32 is 4 px wider than the image. Drawing it at x -2
        // centres it and cuts 2 px off each side.
        QImage flame = FlameImage().scaled(36, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(QPointF(-2, 0), flame);
        break;
    }
    case CImageFactory::kListIncompleteIcon: {
        DrawShield(painter, QRectF(2, 2, 14, 17), kGreen);
        DrawShield(painter, QRectF(11, 2, 14, 17), kRed);
        painter.setPen(QPen(QColor(40, 40, 40), 2));
        painter.setBrush(QColor(210, 235, 255, 200));
        painter.drawEllipse(QPointF(19, 19), 6, 6);
        painter.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(23.5, 23.5), QPointF(29, 29));
        break;
    }
    default:
        // An id with no picture gives a null image, which StatusIcon turns into a null pixmap.
        return {};
    }
    return image;
}

} // namespace

QPixmap CImageFactory::Button(EButton which) {
    switch (which) {
    case EButton::TrackingStopped:
        return QPixmap::fromImage(TrackingImage(false));
    case EButton::TrackingRunning:
        return QPixmap::fromImage(TrackingImage(true));
    case EButton::Map:
        return QPixmap::fromImage(MapImage());
    case EButton::EventMapOff:
        return QPixmap::fromImage(CrossImage(QColor(0, 150, 150)));
    case EButton::EventMapOn:
        return QPixmap::fromImage(CrossImage(QColor(30, 80, 230)));
    case EButton::EventMapHeat:
        return QPixmap::fromImage(CrossImage(kDark));
    case EButton::HeatOff:
        return QPixmap::fromImage(DropImage(kDark));
    case EButton::HeatOn:
        return QPixmap::fromImage(FlameImage());
    case EButton::NamesOff:
        return QPixmap::fromImage(LetterImage(kDark));
    case EButton::NamesOn:
        return QPixmap::fromImage(LetterImage(QColor(245, 205, 20)));
    case EButton::EmblemsOff:
        return QPixmap::fromImage(ShieldImage(kDark));
    case EButton::EmblemsOn:
        return QPixmap::fromImage(ShieldImage(QColor(220, 170, 30)));
    case EButton::PositionOff:
        return QPixmap::fromImage(FootprintsImage(kDark));
    case EButton::PositionOn:
        return QPixmap::fromImage(FootprintsImage(QColor(0, 150, 150)));
    case EButton::SplitTotal:
        return QPixmap::fromImage(BarChartImage(false));
    case EButton::SplitHourly:
        return QPixmap::fromImage(BarChartImage(true));
    case EButton::Siege:
        return QPixmap::fromImage(SiegeImage());
    case EButton::Rankings:
        return QPixmap::fromImage(RankingsImage());
    case EButton::Options:
        return QPixmap::fromImage(GearsImage());
    case EButton::House:
        return QPixmap::fromImage(HouseImage());
    }
    // Reached only for a value outside EButton, which gets a null pixmap.
    return {};
}

QImage CImageFactory::IconStrip() {
    // All strip icons lie side by side in one row of square cells.
    QImage strip = CImageFactory::Blank(kStripIcons * kStripIconSize, kStripIconSize);
    QPainter painter(&strip);
    Prepare(painter);
    for (int index = 0; index < kStripIcons; ++index) {
        // Saving and restoring around each cell keeps the translation and clip from adding up
        // across cells.
        painter.save();
        painter.translate(index * kStripIconSize, 0);
        // The clip keeps a shape that spills over its cell from marking the neighbouring icon.
        painter.setClipRect(0, 0, kStripIconSize, kStripIconSize);
        DrawStripIcon(painter, index);
        painter.restore();
    }
    return strip;
}

QIcon CImageFactory::StripIcon(int index) {
    // An index outside the strip gives a null icon.
    if (index < 0 || index >= kStripIcons) {
        return {};
    }
    // The strip is painted once, on the first valid request, and kept for the rest of the run.
    static const QImage strip = IconStrip();
    // Each call copies the cell and wraps it in a new QIcon. CClaimListCtrl keeps one per image so
    // the copies are not repeated.
    return QIcon(
        QPixmap::fromImage(strip.copy(index * kStripIconSize, 0, kStripIconSize, kStripIconSize)));
}

QPixmap CImageFactory::StatusIcon(int id) {
    QImage image = StatusImage(id);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap CImageFactory::Flag(int language) {
    QImage image = CImageFactory::Blank(24, 16);
    QPainter painter(&image);
    Prepare(painter);
    // Languages 1 to 3 have their own flags; 0 and every other value draw the English one.
    switch (language) {
    case 1: // French: blue, white, red upright bands
        painter.fillRect(QRectF(0, 0, 8, 16), QColor(0, 35, 150));
        painter.fillRect(QRectF(8, 0, 8, 16), Qt::white);
        painter.fillRect(QRectF(16, 0, 8, 16), QColor(235, 40, 55));
        break;
    case 2: // German: black, red, gold bands
        painter.fillRect(QRectF(0, 0, 24, 5.34), Qt::black);
        painter.fillRect(QRectF(0, 5.33, 24, 5.34), QColor(221, 0, 0));
        painter.fillRect(QRectF(0, 10.66, 24, 5.34), QColor(255, 206, 0));
        break;
    case 3: // Spanish: red, yellow (double), red
        painter.fillRect(QRectF(0, 0, 24, 4), QColor(198, 11, 30));
        painter.fillRect(QRectF(0, 4, 24, 8), QColor(255, 196, 0));
        painter.fillRect(QRectF(0, 12, 24, 4), QColor(198, 11, 30));
        break;
    default: { // English: blue field, white saltire and cross, red cross
        painter.fillRect(QRectF(0, 0, 24, 16), QColor(1, 33, 105));
        // The white saltire is drawn 3 px wide and the red one 1 px on top, followed by the white
        // and red upright crosses.
        DrawCross(painter, QRectF(0, 0, 24, 16), Qt::white, 3);
        DrawCross(painter, QRectF(0, 0, 24, 16), QColor(200, 16, 46), 1);
        painter.fillRect(QRectF(9, 0, 6, 16), Qt::white);
        painter.fillRect(QRectF(0, 5, 24, 6), Qt::white);
        painter.fillRect(QRectF(10.5, 0, 3, 16), QColor(200, 16, 46));
        painter.fillRect(QRectF(0, 6.5, 24, 3), QColor(200, 16, 46));
        break;
    }
    }
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::NoBrush);
    // The 1 px border is drawn at half-pixel offsets so it lies on whole pixels.
    painter.drawRect(QRectF(0.5, 0.5, 23, 15));
    return QPixmap::fromImage(image);
}

QPixmap CImageFactory::TimeDecoration(int which) {
    QImage image = CImageFactory::Blank(16, 16);
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    // 0 gives the hourglass, 1 the stopwatch and any other value the clock.
    if (which == 0) { // hourglass
        QPolygonF glass;
        glass << QPointF(3, 1.5) << QPointF(13, 1.5) << QPointF(8, 8) << QPointF(13, 14.5)
              << QPointF(3, 14.5) << QPointF(8, 8);
        painter.setBrush(QColor(235, 225, 200));
        painter.drawPolygon(glass);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(210, 170, 60));
        QPolygonF sand;
        sand << QPointF(5, 14) << QPointF(11, 14) << QPointF(8, 10.5);
        painter.drawPolygon(sand);
    } else if (which == 1) { // stopwatch
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(8, 9), 6, 6);
        painter.drawRect(QRectF(6.5, 0.5, 3, 2));
        painter.setPen(QPen(QColor(200, 30, 30), 1.4));
        painter.drawLine(QPointF(8, 9), QPointF(11, 6));
    } else { // clock
        painter.setBrush(QColor(255, 250, 225));
        painter.drawEllipse(QPointF(8, 8), 7, 7);
        painter.drawLine(QPointF(8, 8), QPointF(8, 3.5));
        painter.drawLine(QPointF(8, 8), QPointF(11.5, 8));
    }
    return QPixmap::fromImage(image);
}

QPixmap CImageFactory::Bloodlust(int team, bool held) {
    QImage image = CImageFactory::Blank(32, 30);
    QPainter painter(&image);
    Prepare(painter);
    // An unheld bloodlust is light grey whatever the team.
    const QColor colour = held ? TeamColour(team) : QColor(200, 200, 200);
    QPainterPath drop;
    drop.moveTo(16, 2);
    drop.cubicTo(20, 9, 25, 13, 25, 19);
    // The drop's round base is an arc run clockwise through the bottom, as in the smaller drop
    // button.
    drop.arcTo(QRectF(7, 11, 18, 17), 0, -180);
    drop.cubicTo(7, 13, 12, 9, 16, 2);
    QLinearGradient shade(7, 2, 25, 28);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour.darker(150));
    painter.setPen(QPen(colour.darker(200), 1));
    painter.setBrush(shade);
    painter.drawPath(drop);
    return QPixmap::fromImage(image);
}

QPixmap CImageFactory::BloodlustIcon(int iconId) {
    switch (iconId) {
    case icon::kBloodlustGreen:
        return Bloodlust(1, true);
    case icon::kBloodlustBlue:
        return Bloodlust(2, true);
    case icon::kBloodlustRed:
        return Bloodlust(3, true);
    // Every id other than the three team ids draws the grey, unheld drop.
    default:
        return Bloodlust(0, false);
    }
}

QPixmap CImageFactory::SplashPicture() {
    // The splash is opaque RGB32 rather than from Blank, so the gradient below must cover the
    // whole image.
    QImage image(420, 340, QImage::Format_RGB32);
    QPainter painter(&image);
    Prepare(painter);
    QLinearGradient sky(0, 0, 0, 340);
    sky.setColorAt(0, QColor(250, 246, 232));
    sky.setColorAt(0.62, QColor(232, 222, 196));
    sky.setColorAt(1, QColor(205, 190, 160));
    painter.fillRect(image.rect(), sky);
    // Three banners over a castle: the three teams.
    const std::array<QColor, 3> teams = {kGreen, kBlue, kRed};
    for (int i = 0; i < 3; ++i) {
        // Poles stand at x 110, 210 and 310, each with a banner 48 px wide hanging to its right.
        const double x = 110 + i * 100;
        painter.setPen(QPen(QColor(80, 60, 40), 3));
        painter.drawLine(QPointF(x, 30), QPointF(x, 150));
        QPolygonF banner;
        banner << QPointF(x + 1, 32) << QPointF(x + 48, 40) << QPointF(x + 40, 60)
               << QPointF(x + 48, 80) << QPointF(x + 1, 72);
        painter.setPen(QPen(teams[i].darker(170), 1.5));
        painter.setBrush(teams[i]);
        painter.drawPolygon(banner);
    }
    painter.save();
    painter.translate(60, 95);
    // The 16 x 16 castle is stretched to 19 x 9 from (60, 95), spanning about x 70 to 355 and y
    // 100 to 230. It stands just above the ground line at 232.
    painter.scale(19, 9);
    DrawObjective(painter, 4, QColor(120, 110, 100));
    painter.restore();
    painter.setPen(QPen(QColor(150, 130, 100), 1));
    painter.drawLine(QPointF(20, 232), QPointF(400, 232));
    painter.setPen(QPen(QColor(90, 80, 70), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, 418, 338));
    return QPixmap::fromImage(image);
}

QIcon CImageFactory::AppIcon() {
    QImage image = CImageFactory::Blank(32, 32);
    QPainter painter(&image);
    Prepare(painter);
    // The app icon is a blue shield filling the 32 px image with a gold letter on it.
    DrawShield(painter, QRectF(3, 1, 26, 30), QColor(60, 90, 160));
    QFont font("Verdana");
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(245, 220, 120));
    painter.drawText(QRectF(3, 2, 26, 26), Qt::AlignCenter, "V");
    return QIcon(QPixmap::fromImage(image));
}

QImage CImageFactory::Blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so each one is filled transparent before any
    // drawing.
    image.fill(Qt::transparent);
    return image;
}

void CImageFactory::DrawStar(QPainter& painter, QPointF centre, double outer, double innerRatio,
                             QColor colour) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? outer : outer * innerRatio;
        // Ten points alternate between the outer and inner radius, 36° apart from straight up.
        // With innerRatio 0.45 and outer 4.2, the inner points lie at 1.89.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(star);
}

} // namespace velmora
