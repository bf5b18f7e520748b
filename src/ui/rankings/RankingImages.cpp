/*
 * Draws the rankings window's pictures at run time: the trend marks of the list cells, in a large
 * and a small size, and the region flags of the buttons. Each public method starts from a blank
 * image from CImageFactory, turns on antialiasing, calls one file-local helper, ends the painter
 * and converts the image to a pixmap. The helpers draw in the image's own coordinates; the trend
 * marks are centred on (8, 8) of the 16 x 16 cell.
 */
#include "ui/rankings/RankingImages.h"

#include "ui/ImageFactory.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace velmora {

namespace {

constexpr QColor kUpGreen{30, 160, 50};
constexpr QColor kDownRed{210, 40, 35};
constexpr QColor kSameBlue{40, 90, 220};

// An arrow pointing up (or down) filling `scale` of the 16 x 16 cell.
void DrawArrow(QPainter& painter, bool up, double scale, QColor colour) {
    // Half the arrow's height: scale 0.95 gives 7.6, so the arrow spans 15.2 of the 16 pixels;
    // scale 0.6 gives 4.8, a span of 9.6.
    const double half = 8.0 * scale;
    // Half the shaft's width, 42% of half: about 3.19 for the large arrow.
    const double shaft = half * 0.42;
    QPolygonF arrow;
    // The points are relative to the cell's centre, with the tip at (0, -half), which points up
    // because y grows downward. The head is 2 x half wide at y = 0, and the shaft runs down to y =
    // half.
    arrow << QPointF(0, -half) << QPointF(half, 0) << QPointF(shaft, 0) << QPointF(shaft, half)
          << QPointF(-shaft, half) << QPointF(-shaft, 0) << QPointF(-half, 0);
    // save and restore undo the translate and rotate, along with the pen and brush, so the painter
    // is handed back as it came.
    painter.save();
    painter.translate(8, 8);
    if (!up) {
        // A down arrow is the same polygon turned half a turn about the centre, so both directions
        // share one shape.
        painter.rotate(180);
    }
    // The outline is the fill colour with its brightness divided by 1.7.
    painter.setPen(QPen(colour.darker(170), 0.8));
    painter.setBrush(colour);
    painter.drawPolygon(arrow);
    painter.restore();
}

// Unlike DrawArrow, this leaves its pen and brush set on the painter; each caller ends the painter
// right afterwards.
void DrawDot(QPainter& painter, double radius, QColor colour) {
    painter.setPen(QPen(colour.darker(170), 0.8));
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(8, 8), radius, radius);
}

// Red and white stripes with a blue corner of white dots.
void DrawNorthAmericaFlag(QPainter& painter, double w, double h) {
    // Thirteen stripes share the height: at 20 pixels each is about 1.54 high. The extra 0.05
    // overlaps each stripe onto the next, so antialiased edges leave no seam.
    const double stripe = h / 13.0;
    for (int i = 0; i < 13; ++i) {
        painter.fillRect(QRectF(0, i * stripe, w, stripe + 0.05),
                         i % 2 == 0 ? QColor(190, 20, 45) : Qt::white);
    }
    // The corner is seven stripes high and 42% of the width: about 12.6 x 10.8 pixels at 30 x 20.
    const QRectF corner(0, 0, w * 0.42, stripe * 7);
    painter.fillRect(corner, QColor(30, 45, 110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Each dot sits at the centre of its cell in a 4 x 4 grid; odd rows are shifted 0.8 to
            // the right to stagger them.
            const QPointF at(corner.left() + corner.width() * (column + 0.5) / 4.0 +
                                 (row % 2 == 0 ? 0.0 : 0.8),
                             corner.top() + corner.height() * (row + 0.5) / 4.0);
            painter.drawEllipse(at, 0.65, 0.65);
        }
    }
}

// A blue field with a ring of twelve gold stars.
void DrawEuropeFlag(QPainter& painter, double w, double h) {
    painter.fillRect(QRectF(0, 0, w, h), QColor(0, 50, 155));
    const QPointF centre(w / 2.0, h / 2.0);
    // The ring's radius is a third of the height: 6.6 pixels at 20.
    const double ring = h * 0.33;
    for (int i = 0; i < 12; ++i) {
        // The stars are 30° apart. sin for x and -cos for y start the ring at the top and run
        // clockwise, because y grows downward.
        const double angle = i * M_PI / 6.0;
        CImageFactory::DrawStar(painter,
                                centre + QPointF(ring * std::sin(angle), -ring * std::cos(angle)),
                                1.6, 0.42, QColor(255, 205, 0));
    }
}

} // namespace

// An index that matches none of the six cases leaves the image just as Blank made it.
QPixmap CRankingImages::TrendImage(int index) {
    QImage image = CImageFactory::Blank(kImageSize, kImageSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    switch (index) {
    case CRankingRows::kRankUpImage:
        DrawArrow(painter, true, 0.95, kUpGreen);
        break;
    case CRankingRows::kRankDownImage:
        DrawArrow(painter, false, 0.95, kDownRed);
        break;
    case CRankingRows::kRankSameImage:
        DrawDot(painter, 5.5, kSameBlue);
        break;
    case CRankingRows::kRatingUpImage:
        DrawArrow(painter, true, 0.6, kUpGreen);
        break;
    case CRankingRows::kRatingDownImage:
        DrawArrow(painter, false, 0.6, kDownRed);
        break;
    case CRankingRows::kRatingSameImage:
        DrawDot(painter, 3.2, kSameBlue);
        break;
    default:
        break;
    }
    // The painter is ended before the image is converted, so the pixmap is made from the finished
    // drawing.
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon CRankingImages::TrendIcon(int index) {
    return QIcon(TrendImage(index));
}

QPixmap CRankingImages::Flag(ERegion region) {
    QImage image = CImageFactory::Blank(kFlagWidth, kFlagHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Any region other than NorthAmerica gets the star ring.
    if (region == ERegion::NorthAmerica) {
        DrawNorthAmericaFlag(painter, kFlagWidth, kFlagHeight);
    } else {
        DrawEuropeFlag(painter, kFlagWidth, kFlagHeight);
    }
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::NoBrush);
    // With the 0.5 offset, the 1-pixel pen falls exactly on the outermost row and column of pixels
    // instead of straddling two of them.
    painter.drawRect(QRectF(0.5, 0.5, kFlagWidth - 1, kFlagHeight - 1));
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace velmora
