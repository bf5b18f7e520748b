/*
 * Draws the siege timer pictures at run time. One strip of 16 x 16 cells holds the weapon kinds,
 * the time-left arrows and the last-minute and expired marks, and is cut into single pictures.
 * There are also toggle pictures of each weapon, in its colour or grey, and four tool-button
 * pictures. Every picture goes through Picture, which hands a helper a painter on a blank,
 * antialiased 16 x 16 image; the helpers draw in that cell's coordinates, with (8, 8) the centre.
 * The strip is drawn once, on first use, and then kept.
 */
#include "ui/siege/SiegeImages.h"

#include "core/siege/SiegeReset.h"
#include "core/siege/SiegeTimerRules.h"
#include "ui/ImageFactory.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <utility>

namespace velmora {

namespace {

constexpr QColor kBlue{45, 105, 225};
constexpr QColor kPurple{145, 60, 205};
constexpr QColor kOffGrey{150, 150, 150};

// The five siege weapons; bits 5..9 are the second variants of bits 0..4.
enum class EWeapon { ArrowCart, Ballista, Catapult, Trebuchet, Golem };
// bit % 5 maps bits 5..9 back onto the same five weapons: bit 7 gives 7 % 5 = 2, Catapult.
constexpr int kWeaponCount = 5;

EWeapon WeaponOfBit(int bit) {
    return static_cast<EWeapon>(bit % kWeaponCount);
}

// Bits 0..4 are blue and the rest purple, so bit 7 is a purple catapult.
QColor KindColour(int bit) {
    return bit < kWeaponCount ? kBlue : kPurple;
}

// Outline edges shapes with the colour darkened to 1/1.9 of its brightness; Beam draws timbers,
// darkened to 1/1.5.
QPen Outline(QColor colour, double width = 0.9) {
    return QPen(colour.darker(190), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen Beam(QColor colour, double width) {
    return QPen(colour.darker(150), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A dark disc with a lighter hub of 35% of the radius.
void DrawWheel(QPainter& painter, QPointF centre, double radius, QColor colour) {
    painter.setPen(Outline(colour));
    painter.setBrush(colour.darker(135));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.lighter(160));
    painter.drawEllipse(centre, radius * 0.35, radius * 0.35);
}

// A short bolt from `from` to `to` with a small head.
void DrawBolt(QPainter& painter, QPointF from, QPointF to, QColor colour) {
    painter.setPen(Beam(colour, 1.1));
    painter.drawLine(from, to);
    // The unit vector along the bolt; from and to must differ, since their distance is the
    // divisor. Each cart bolt is √(4² + 5²) ≈ 6.4 long.
    const QPointF direction = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    // The direction turned a quarter turn, used to set the head's width.
    const QPointF side(-direction.y(), direction.x());
    QPolygonF head;
    // The tip lies 1.2 beyond `to`; the base lies 1.6 behind it and is 2.8 wide.
    head << to + direction * 1.2 << to - direction * 1.6 + side * 1.4
         << to - direction * 1.6 - side * 1.4;
    painter.setPen(Outline(colour, 0.6));
    painter.setBrush(colour.darker(130));
    painter.drawPolygon(head);
}

void DrawArrowCart(QPainter& painter, QColor colour) {
    // The three bolts, 2.5 apart, are drawn before the cart body so that the body covers their
    // tails.
    for (int i = 0; i < 3; ++i) {
        DrawBolt(painter, QPointF(3.0 + i * 2.5, 8.5), QPointF(7.0 + i * 2.5, 3.5), colour);
    }
    painter.setPen(Outline(colour));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1.5, 8, 13, 3.2), 1, 1);
    DrawWheel(painter, {4.5, 12.6}, 2.2, colour);
    DrawWheel(painter, {11.5, 12.6}, 2.2, colour);
}

void DrawBallista(QPainter& painter, QColor colour) {
    painter.setPen(Beam(colour, 1.3));
    painter.drawLine(QPointF(7.5, 9.5), QPointF(4, 15));
    painter.drawLine(QPointF(7.5, 9.5), QPointF(11, 15));
    // The string from the bow's tips back to the stock.
    painter.setPen(QPen(colour.darker(210), 0.7));
    // The string is drawn before the stock and the bow so that it lies beneath them.
    painter.drawLine(QPointF(10.5, 2), QPointF(3.5, 8.5));
    painter.drawLine(QPointF(10.5, 15), QPointF(3.5, 8.5));
    painter.setPen(Outline(colour));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1.5, 7.5, 11, 2.2), 0.8, 0.8);
    QPainterPath bow;
    bow.moveTo(10.5, 2);
    // The control point at (14.5, 8.5) bows the curve to the right between the tips (10.5, 2) and
    // (10.5, 15).
    bow.quadTo(14.5, 8.5, 10.5, 15);
    painter.setPen(Beam(colour, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bow);
    QPolygonF tip;
    tip << QPointF(15.5, 8.6) << QPointF(12.5, 6.8) << QPointF(12.5, 10.4);
    painter.setPen(Outline(colour, 0.6));
    painter.setBrush(colour.darker(130));
    painter.drawPolygon(tip);
}

void DrawCatapult(QPainter& painter, QColor colour) {
    // The arm is drawn first; the frame then covers its lower end, and the bucket sits at its
    // upper end.
    painter.setPen(Beam(colour, 1.7));
    painter.drawLine(QPointF(10, 8.5), QPointF(3.5, 3.5));
    painter.setPen(Outline(colour));
    painter.setBrush(colour.lighter(115));
    QPolygonF frame;
    frame << QPointF(6.5, 10.5) << QPointF(10, 6) << QPointF(13, 10.5);
    painter.drawPolygon(frame);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(3.2, 3.2), 2.3, 2.0);
    painter.drawRoundedRect(QRectF(1.5, 10.2, 13, 2.2), 0.8, 0.8);
    DrawWheel(painter, {4, 13.4}, 1.9, colour);
    DrawWheel(painter, {12, 13.4}, 1.9, colour);
}

void DrawTrebuchet(QPainter& painter, QColor colour) {
    painter.setPen(Beam(colour, 1.4));
    // The two legs meet at (8, 5.5) and are braced by the beam at y = 11.5.
    painter.drawLine(QPointF(3.5, 15), QPointF(8, 5.5));
    painter.drawLine(QPointF(12.5, 15), QPointF(8, 5.5));
    painter.drawLine(QPointF(5.2, 11.5), QPointF(10.8, 11.5));
    painter.setPen(Beam(colour, 1.5));
    // The throwing arm: the sling hangs from its left end, and the counterweight is drawn last,
    // over its right end.
    painter.drawLine(QPointF(1.5, 2.5), QPointF(12.5, 7.5));
    // The sling and its stone.
    painter.setPen(QPen(colour.darker(210), 0.7));
    painter.drawLine(QPointF(1.5, 2.5), QPointF(2.3, 6.3));
    painter.setPen(Outline(colour, 0.6));
    painter.setBrush(colour.darker(120));
    painter.drawEllipse(QPointF(2.4, 7.2), 1.2, 1.2);
    painter.setPen(Outline(colour));
    painter.setBrush(colour);
    painter.drawRect(QRectF(10.8, 7.5, 3.8, 3.8));
}

void DrawGolem(QPainter& painter, QColor colour) {
    painter.setPen(Outline(colour));
    painter.setBrush(colour.darker(115));
    // Arms and legs get a darker fill and are drawn before the body and head, which cover their
    // joins.
    painter.drawRoundedRect(QRectF(1, 5, 2.6, 7), 1, 1);
    painter.drawRoundedRect(QRectF(12.4, 5, 2.6, 7), 1, 1);
    painter.drawRect(QRectF(4.5, 10.5, 2.8, 4.5));
    painter.drawRect(QRectF(8.7, 10.5, 2.8, 4.5));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(3.5, 4.5, 9, 6.5), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(5.8, 0.8, 4.4, 3.6), 1, 1);
    // A light line across the head serves as the eye slit.
    painter.setPen(QPen(colour.lighter(190), 1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(7, 2.5), QPointF(9, 2.5));
}

void DrawWeapon(QPainter& painter, EWeapon weapon, QColor colour) {
    switch (weapon) {
    case EWeapon::ArrowCart:
        DrawArrowCart(painter, colour);
        break;
    case EWeapon::Ballista:
        DrawBallista(painter, colour);
        break;
    case EWeapon::Catapult:
        DrawCatapult(painter, colour);
        break;
    case EWeapon::Trebuchet:
        DrawTrebuchet(painter, colour);
        break;
    case EWeapon::Golem:
        DrawGolem(painter, colour);
        break;
    }
}

// Time left: a downward arrow whose colour goes from green (a full hour) to
// red (under five minutes) in equal steps of hue.
QColor TimeColour(int index) {
    // The first time image gets hue 120 (green) and the last gets 0 (red); the steps between fall
    // by integer division. steps must not be zero.
    const int steps = CSiegeImages::kLastTimeImage - CSiegeImages::kFirstTimeImage;
    const int hue = 120 * (CSiegeImages::kLastTimeImage - index) / steps;
    // Only the hue varies; saturation 230 and value 215 stay the same for every step.
    return QColor::fromHsv(hue, 230, 215);
}

void DrawTimeArrow(QPainter& painter, QColor colour) {
    QPolygonF arrow;
    // A shaft from x 5.5 to 10.5 reaching down to y 8, then a head 12 wide ending at the tip (8,
    // 14.5).
    arrow << QPointF(5.5, 1.5) << QPointF(10.5, 1.5) << QPointF(10.5, 8) << QPointF(14, 8)
          << QPointF(8, 14.5) << QPointF(2, 8) << QPointF(5.5, 8);
    painter.setPen(Outline(colour, 0.8));
    painter.setBrush(colour);
    painter.drawPolygon(arrow);
}

void DrawLastMinute(QPainter& painter) {
    QPolygonF triangle;
    triangle << QPointF(8, 1.2) << QPointF(15.2, 14.5) << QPointF(0.8, 14.5);
    painter.setPen(QPen(QColor(190, 80, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 200, 40));
    painter.drawPolygon(triangle);
    painter.setPen(QPen(QColor(60, 30, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 5.5), QPointF(8, 9.6));
    // With the round-capped 1.8 pen, the point draws as a round dot below the bar.
    painter.drawPoint(QPointF(8, 12.3));
}

void DrawExpired(QPainter& painter) {
    painter.setPen(QPen(QColor(120, 15, 15), 0.9));
    painter.setBrush(QColor(205, 35, 35));
    // A red disc crossed by two white strokes.
    painter.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5.2, 5.2), QPointF(10.8, 10.8));
    painter.drawLine(QPointF(10.8, 5.2), QPointF(5.2, 10.8));
}

void DrawStripImage(QPainter& painter, int index) {
    // The kind images fill [kFirstKindImage, kFirstTimeImage), the time images [kFirstTimeImage,
    // kLastTimeImage], and two single indexes follow from CSiegeTimerRules. Any other index leaves
    // the cell blank.
    if (index >= CSiegeImages::kFirstKindImage && index < CSiegeImages::kFirstTimeImage) {
        // The offset within the kind range is the weapon bit: kFirstKindImage + 6 gives bit 6, a
        // purple Ballista.
        const int bit = index - CSiegeImages::kFirstKindImage;
        DrawWeapon(painter, WeaponOfBit(bit), KindColour(bit));
    } else if (index >= CSiegeImages::kFirstTimeImage && index <= CSiegeImages::kLastTimeImage) {
        DrawTimeArrow(painter, TimeColour(index));
    } else if (index == CSiegeTimerRules::kLastMinuteImage) {
        DrawLastMinute(painter);
    } else if (index == CSiegeTimerRules::kExpiredImage) {
        DrawExpired(painter);
    }
}

// A round badge with a white sign: plus (add) or minus (remove).
void DrawBadge(QPainter& painter, QColor colour, bool plus) {
    painter.setPen(QPen(colour.darker(170), 0.9));
    // The gradient is centred up and to the left of the disc, going from a lighter shade to the
    // full colour, so the badge looks lit from that side.
    QRadialGradient shade(QPointF(6, 5.5), 9);
    shade.setColorAt(0, colour.lighter(145));
    shade.setColorAt(1, colour);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The horizontal bar is always drawn; the vertical bar turns it into a plus.
    painter.drawLine(QPointF(4.6, 8), QPointF(11.4, 8));
    if (plus) {
        painter.drawLine(QPointF(8, 4.6), QPointF(8, 11.4));
    }
}

void DrawRefresh(QPainter& painter) {
    const QColor colour(30, 140, 90);
    painter.setPen(QPen(colour, 1.9, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(2.5, 2.5, 11, 11);
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock. The arcs cover
    // 100°–240° and 280°–60°, leaving 40° gaps at the top and bottom where the arrowheads sit.
    painter.drawArc(ring, 100 * 16, 140 * 16);
    painter.drawArc(ring, 280 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    QPolygonF upper;
    upper << QPointF(8.5, 0.2) << QPointF(8.5, 5.6) << QPointF(12.2, 2.9);
    QPolygonF lower;
    lower << QPointF(7.5, 15.8) << QPointF(7.5, 10.4) << QPointF(3.8, 13.1);
    painter.drawPolygon(upper);
    painter.drawPolygon(lower);
}

void DrawLocation(QPainter& painter) {
    const QColor ring(200, 40, 40);
    painter.setPen(QPen(ring, 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(8, 8), 5.2, 5.2);
    painter.setPen(QPen(QColor(50, 50, 50), 1.1, Qt::SolidLine, Qt::FlatCap));
    // Four ticks outside the ring, one on each axis, make the crosshair.
    for (const auto& [from, to] : {std::pair{QPointF(8, 0.5), QPointF(8, 4.5)},
                                   std::pair{QPointF(8, 11.5), QPointF(8, 15.5)},
                                   std::pair{QPointF(0.5, 8), QPointF(4.5, 8)},
                                   std::pair{QPointF(11.5, 8), QPointF(15.5, 8)}}) {
        painter.drawLine(from, to);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    painter.drawEllipse(QPointF(8, 8), 2, 2);
}

// Every picture of the file is drawn on a fresh image of the same size and settings, so strip
// cells and standalone buttons come out alike.
QImage Picture(const std::function<void(QPainter&)>& draw) {
    QImage image = CImageFactory::Blank(CSiegeImages::kImageSize, CSiegeImages::kImageSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    draw(painter);
    return image;
}

} // namespace

QImage CSiegeImages::Strip() {
    // One row of kStripImages cells, 16 pixels each.
    QImage strip = CImageFactory::Blank(kStripImages * kImageSize, kImageSize);
    QPainter painter(&strip);
    // Each picture drawn on its own, as the toggles' pictures are, and copied in.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int index = 0; index < kStripImages; ++index) {
        // Cell index sits at x = index × 16: index 3 starts at x 48.
        painter.drawImage(index * kImageSize, 0,
                          Picture([index](QPainter& cell) { DrawStripImage(cell, index); }));
    }
    return strip;
}

QPixmap CSiegeImages::StripImage(int index) {
    // An out-of-range index gives a null pixmap, which StripIcon turns into an empty icon.
    if (index < 0 || index >= kStripImages) {
        return {};
    }
    // The function-local static is built on the first in-range call and reused by every later one.
    static const QImage strip = Strip();
    // Cuts out the one 16 x 16 cell at x = index × 16.
    return QPixmap::fromImage(strip.copy(index * kImageSize, 0, kImageSize, kImageSize));
}

QIcon CSiegeImages::StripIcon(int index) {
    const QPixmap image = StripImage(index);
    return image.isNull() ? QIcon() : QIcon(image);
}

QPixmap CSiegeImages::KindButton(int bit, bool on) {
    // Only bits below CSiegeReset::kSiegeKindCount have pictures; any other bit gives a null
    // pixmap.
    if (bit < 0 || bit >= CSiegeReset::kSiegeKindCount) {
        return {};
    }
    // Off draws the same weapon in grey.
    const QColor colour = on ? KindColour(bit) : kOffGrey;
    return QPixmap::fromImage(
        Picture([&](QPainter& painter) { DrawWeapon(painter, WeaponOfBit(bit), colour); }));
}

QPixmap CSiegeImages::Button(EButton which) {
    switch (which) {
    case EButton::Add:
        return QPixmap::fromImage(
            Picture([](QPainter& painter) { DrawBadge(painter, QColor(40, 160, 60), true); }));
    case EButton::Remove:
        return QPixmap::fromImage(
            Picture([](QPainter& painter) { DrawBadge(painter, QColor(205, 45, 40), false); }));
    case EButton::Refresh:
        return QPixmap::fromImage(Picture(DrawRefresh));
    case EButton::Location:
        return QPixmap::fromImage(Picture(DrawLocation));
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

} // namespace velmora
