/*
 * Draws the popup pictures at run time with QPainter instead of loading image files. Icon gives
 * the close button its own 13 x 13 drawing in pixel units. Every other id is mapped by ShapeFor to
 * an EShape, and DrawShape paints a shaded medallion with that shape's figure on top, on a 16-unit
 * grid scaled to the picture size. Ids without a shape give a null pixmap. The helpers share only
 * the colour constants; each one sets its own pen and brush on the painter it is given.
 */
#include "ui/popups/PopupIcons.h"

#include "core/popups/PopupCodes.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

// The pictures are drawn on a 16 x 16 grid and scaled to their size.
constexpr double kGrid = 16.0;
constexpr QColor kStone{70, 64, 58};
constexpr QColor kMedallionLight{250, 238, 200};
constexpr QColor kMedallionDark{200, 170, 100};
constexpr QColor kBanner{40, 90, 200};
constexpr QColor kLostBanner{150, 150, 150};
constexpr QColor kCrossRed{210, 30, 30};
constexpr QColor kArrowGreen{40, 150, 60};
constexpr QColor kSand{230, 190, 90};

// The ruins run from BrokenColumn to Obelisk in the same order as kRuinShapes. DrawShape and
// DrawRuin send every shape they do not name to their default branch, so a new non-ruin shape
// needs its own case or it is drawn as an obelisk.
enum class EShape {
    Camp,
    Tower,
    Keep,
    Castle,
    BrokenColumn,
    Arch,
    Pillars,
    StoneCircle,
    Obelisk,
    Banner,
    DroppedBanner,
    NewVersion,
    Hourglass,
};

// A disc of radius 7.5 around the grid centre that nearly fills the grid. The gradient's centre
// sits up and to the left at (6, 5), so the light side of the disc is its upper left.
void Medallion(QPainter& painter) {
    QRadialGradient shade(QPointF(6, 5), 11);
    shade.setColorAt(0, kMedallionLight);
    shade.setColorAt(1, kMedallionDark);
    painter.setPen(QPen(kMedallionDark.darker(170), 0.7));
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(8, 8), 7.5, 7.5);
}

// The body width is split into 2 * merlons - 1 equal steps, and a merlon 1.5 high stands on every
// even step above the top edge. For a tower, width 4 with 3 merlons gives a step of 0.8 and
// merlons at x 6, 7.6 and 9.2. simplified() merges the body and merlons into one outline before it
// is drawn.
void Block(QPainter& painter, QRectF body, int merlons) {
    QPainterPath path;
    path.addRect(body);
    const double step = body.width() / (2 * merlons - 1);
    for (int i = 0; i < merlons; ++i) {
        path.addRect(QRectF(body.left() + 2 * i * step, body.top() - 1.5, step, 1.5));
    }
    painter.drawPath(path.simplified());
}

// fillRect ignores the painter's pen and brush and paints the light colour, so the gate reads as
// an opening. Callers draw it after the blocks so that it lies on top of them.
void Gate(QPainter& painter, QRectF gate) {
    painter.fillRect(gate, kMedallionLight);
}

void DrawFort(QPainter& painter, EShape shape) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kStone);
    switch (shape) {
    case EShape::Camp: {
        QPolygonF tent;
        tent << QPointF(8, 3.5) << QPointF(13, 12) << QPointF(3, 12);
        painter.drawPolygon(tent);
        QPolygonF door;
        door << QPointF(8, 7.5) << QPointF(9.7, 12) << QPointF(6.3, 12);
        // The door is drawn in the light colour over the stone tent, so it must come after the
        // tent.
        painter.setBrush(kMedallionLight);
        painter.drawPolygon(door);
        break;
    }
    case EShape::Tower:
        Block(painter, QRectF(6, 4.5, 4, 8), 3);
        Gate(painter, QRectF(7.3, 9.5, 1.4, 3));
        break;
    case EShape::Keep:
        Block(painter, QRectF(3, 5, 3, 7.5), 2);
        Block(painter, QRectF(10, 5, 3, 7.5), 2);
        Block(painter, QRectF(6, 7.5, 4, 5), 2);
        Gate(painter, QRectF(7.2, 9.5, 1.6, 3));
        break;
    // Castle and any other shape passed here: a tall centre block with three merlons between two
    // lower side towers.
    default:
        Block(painter, QRectF(2.5, 7, 3, 5.5), 2);
        Block(painter, QRectF(10.5, 7, 3, 5.5), 2);
        Block(painter, QRectF(5.5, 4, 5, 8.5), 3);
        Gate(painter, QRectF(7.2, 9.5, 1.6, 3));
        break;
    }
}

void DrawRuin(QPainter& painter, EShape shape) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kStone);
    switch (shape) {
    case EShape::BrokenColumn: {
        QPolygonF column;
        column << QPointF(6, 12.5) << QPointF(6, 5.5) << QPointF(8, 4) << QPointF(10, 6.5)
               << QPointF(10, 12.5);
        painter.drawPolygon(column);
        break;
    }
    case EShape::Arch: {
        QPainterPath arch;
        arch.addRect(QRectF(3.5, 7, 2.5, 5.5));
        arch.addRect(QRectF(10, 7, 2.5, 5.5));
        arch.moveTo(3.5, 7.5);
        // The outer arc runs from the left point over the top to the right, and the inner arc runs
        // back from right to left. Together with the line and closeSubpath they enclose the curved
        // band, which simplified() then joins to the two piers.
        arch.arcTo(QRectF(3.5, 3.5, 9, 8), 180, -180);
        arch.lineTo(10, 7.5);
        arch.arcTo(QRectF(6, 5.5, 4, 4), 0, 180);
        arch.closeSubpath();
        painter.drawPath(arch.simplified());
        break;
    }
    case EShape::Pillars:
        painter.drawRect(QRectF(4.5, 5, 2.5, 7));
        painter.drawRect(QRectF(9, 7.5, 2.5, 4.5));
        painter.drawRect(QRectF(3.5, 12, 9, 1));
        break;
    case EShape::StoneCircle:
        // Six stones every 60 degrees on a radius of 4 around the centre; angle 0 puts the first
        // stone at (12, 8).
        for (int i = 0; i < 6; ++i) {
            const double angle = i * M_PI / 3;
            painter.drawEllipse(QPointF(8 + 4 * std::cos(angle), 8 + 4 * std::sin(angle)), 1.4,
                                1.4);
        }
        break;
    default: {
        QPolygonF obelisk;
        obelisk << QPointF(8, 3) << QPointF(9.5, 5) << QPointF(9.2, 12.5) << QPointF(6.8, 12.5)
                << QPointF(6.5, 5);
        painter.drawPolygon(obelisk);
        break;
    }
    }
}

// The pole is drawn first with a stone pen. A dropped banner turns the cloth grey and adds a red
// cross over the lower right.
void DrawBanner(QPainter& painter, bool dropped) {
    painter.setPen(QPen(kStone, 0.8));
    painter.drawLine(QPointF(5, 3), QPointF(5, 13));
    QPolygonF cloth;
    cloth << QPointF(5.4, 3.5) << QPointF(12, 3.5) << QPointF(10.5, 6) << QPointF(12, 8.5)
          << QPointF(5.4, 8.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dropped ? kLostBanner : kBanner);
    painter.drawPolygon(cloth);
    if (dropped) {
        painter.setPen(QPen(kCrossRed, 1.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(8, 8), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 8), QPointF(8, 12.5));
    }
}

void DrawNewVersion(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrowGreen);
    painter.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    QPolygonF arrow;
    arrow << QPointF(7, 4.5) << QPointF(9, 4.5) << QPointF(9, 8) << QPointF(11, 8)
          << QPointF(8, 11.5) << QPointF(5, 8) << QPointF(7, 8);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
}

void DrawHourglass(QPainter& painter) {
    painter.setPen(QPen(kStone, 0.9));
    painter.drawLine(QPointF(4.5, 3.5), QPointF(11.5, 3.5));
    painter.drawLine(QPointF(4.5, 12.5), QPointF(11.5, 12.5));
    QPolygonF glass;
    glass << QPointF(5.5, 4) << QPointF(10.5, 4) << QPointF(8.6, 8) << QPointF(10.5, 12)
          << QPointF(5.5, 12) << QPointF(7.4, 8);
    // The glass is half-transparent white so the medallion shows through it; the sand is then
    // drawn without an outline at the bottom.
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawPolygon(glass);
    QPolygonF sand;
    sand << QPointF(6.8, 11.5) << QPointF(9.2, 11.5) << QPointF(8, 9.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSand);
    painter.drawPolygon(sand);
}

// Fixed ids are matched first. A ruin id's position in popupicon::kRuins picks the shape at the
// same position, so the third ruin id gives Pillars; kRuins must keep this order and hold no more
// than five ids. Any other id gives no shape.
std::optional<EShape> ShapeFor(int iconId) {
    switch (iconId) {
    case popupicon::kCamp:
        return EShape::Camp;
    case popupicon::kTower:
        return EShape::Tower;
    case popupicon::kKeep:
        return EShape::Keep;
    case popupicon::kCastle:
        return EShape::Castle;
    case popupicon::kClaimed:
        return EShape::Banner;
    case popupicon::kClaimLost:
        return EShape::DroppedBanner;
    case popupicon::kNewVersion:
        return EShape::NewVersion;
    case popupicon::kSiegeWarning:
        return EShape::Hourglass;
    default:
        break;
    }
    // The ruins keep the order of their objective types.
    static constexpr EShape kRuinShapes[] = {EShape::BrokenColumn, EShape::Arch, EShape::Pillars,
                                             EShape::StoneCircle, EShape::Obelisk};
    const auto found = std::find(popupicon::kRuins.begin(), popupicon::kRuins.end(), iconId);
    if (found == popupicon::kRuins.end()) {
        return std::nullopt;
    }
    return kRuinShapes[found - popupicon::kRuins.begin()];
}

void DrawShape(QPainter& painter, EShape shape) {
    Medallion(painter);
    switch (shape) {
    case EShape::Camp:
    case EShape::Tower:
    case EShape::Keep:
    case EShape::Castle:
        DrawFort(painter, shape);
        break;
    case EShape::Banner:
    case EShape::DroppedBanner:
        DrawBanner(painter, shape == EShape::DroppedBanner);
        break;
    case EShape::NewVersion:
        DrawNewVersion(painter);
        break;
    case EShape::Hourglass:
        DrawHourglass(painter);
        break;
    default:
        DrawRuin(painter, shape);
        break;
    }
}

// The pixmap starts transparent, so everything outside the drawn figures, such as the corners
// around the medallion, stays clear in the popup.
QPixmap Canvas(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Drawn in pixel units with no grid scaling. The 12 x 12 frame is offset by 0.5 so its 1-pixel pen
// falls on pixel centres inside the 13-pixel pixmap.
QPixmap CloseButton() {
    QPixmap pixmap = Canvas(CPopupIcons::kCloseSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3.5, 3.5), QPointF(9.5, 9.5));
    painter.drawLine(QPointF(9.5, 3.5), QPointF(3.5, 9.5));
    return pixmap;
}

} // namespace

// The close id is checked before ShapeFor because it has no EShape.
QPixmap CPopupIcons::Icon(int iconId) {
    if (iconId == popupicon::kClose) {
        return CloseButton();
    }
    const auto shape = ShapeFor(iconId);
    if (!shape) {
        return {};
    }
    QPixmap pixmap = Canvas(kPictureSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // 32 / 16 gives a scale of 2, so the grid centre (8, 8) lands on pixel (16, 16).
    painter.scale(kPictureSize / kGrid, kPictureSize / kGrid);
    DrawShape(painter, *shape);
    return pixmap;
}

} // namespace velmora
