/*
 * Turns the draw list that the map layout builds from the objective table, the match and the clock
 * into pixels on the canvas. Prepare builds the next list, reports which canvas rectangles differ
 * from the last one, and drops cached pictures the new list no longer uses. PaintStep then draws
 * the items of one step in list order, skipping those outside the canvas painter's clip. Sprites
 * come from the glyph pictures, texts from the text-picture cache, and circles and guild emblems
 * from two caches kept here, each keyed so that equal items share one picture. References handed
 * out from these caches stay valid until a later Prepare erases their entry.
 */
#include "ui/map/MapPainter.h"

#include "core/emblems/BitmapEx.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <unordered_set>

namespace velmora {

namespace {

// A circle's picture reaches this far beyond its rectangle (the outline's
// smoothing).
constexpr int kCircleMargin = 1;
// Side of the square emblem picture: larger icons are cropped to it, and smaller ones leave the
// black fill showing to their right and below.
constexpr int kIconSize = 32;

// The raised-outer/sunken-inner edge.
const QColor kEdgeOuterLight(252, 252, 250);
const QColor kEdgeOuterShadow(64, 62, 60);
const QColor kEdgeInnerShadow(150, 148, 144);
const QColor kEdgeInnerLight(236, 236, 232);

// Gives an opaque colour from the three channels.
QColor ToColour(CRgb colour) {
    return {colour.r, colour.g, colour.b};
}

QRect ToRect(const CCanvasRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

// A one-pixel frame: top and left in one colour, bottom and right in another.
void Bevel(QPainter& canvas, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    // QRect's right() and bottom() are the last pixel inside. For QRect(10, 10, 5, 5) the top row
    // is y 10 and the bottom row y 14, both from x 10 to 14. The bottom and right strokes are
    // drawn last, so they take the corner pixels they share with the top and left.
    canvas.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
    canvas.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
    canvas.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    canvas.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

} // namespace

CMapPainter::CMapPainter(const ObjectiveTable& objectives, const CWvWMatch& match,
                         const IClock& clock)
    : objectives_(objectives), match_(match), clock_(clock) {}

// Returns no rectangles on the first call, when there is no earlier list to compare, which means
// the whole canvas; after that, the areas that differ between the kept list and the new one.
std::optional<std::vector<CCanvasRect>> CMapPainter::Prepare(const CMapWindowState& state) {
    CMapDrawList next = layout_.Build(objectives_, match_, state, clock_.Now());
    std::optional<std::vector<CCanvasRect>> changed;
    if (prepared_) {
        changed = CMapDrawList::ChangedAreas(current_, next);
    }
    current_ = std::move(next);
    prepared_ = true;
    // Runs after current_ is replaced, so the pruning keeps exactly what the list about to be
    // drawn uses.
    ForgetUnshownPictures();
    return changed;
}

void CMapPainter::ForgetUnshownPictures() {
    texts_.KeepOnly(current_);
    // Keys of every circle and every emblem frame with an icon in the new list; cached pictures
    // under any other key are erased. Erasing an emblem also releases its guild reference, which
    // may end the icon whose address was the key.
    std::unordered_set<std::uint64_t> circles;
    std::unordered_set<const CBitmapEx*> emblems;
    for (const CMapDrawItem& item : current_.items) {
        if (item.shape == EMapShape::Circle) {
            circles.insert(CircleKey(item));
        } else if (item.shape == EMapShape::EmblemFrame && item.icon) {
            emblems.insert(item.icon);
        }
    }
    std::erase_if(circles_,
                  [&circles](const auto& entry) { return !circles.contains(entry.first); });
    std::erase_if(emblems_,
                  [&emblems](const auto& entry) { return !emblems.contains(entry.first); });
}

std::size_t CMapPainter::KeptPictures() const {
    return texts_.Size() + circles_.size() + emblems_.size();
}

void CMapPainter::PaintStep(QPainter& canvas, EMapDrawStep step, const CMapWindowState& state) {
    // A step painted before any Prepare builds the list itself; the changed areas are not needed
    // because the caller is already drawing.
    if (!prepared_) {
        Prepare(state);
    }
    const bool clipped = canvas.hasClipping();
    const QRegion clip = clipped ? canvas.clipRegion() : QRegion();
    for (const CMapDrawItem& item : current_.items) {
        if (item.step != step) {
            continue;
        }
        // Items whose bounds miss the clip are skipped; those that touch it are drawn whole, and
        // the painter's clip trims them.
        if (clipped && !clip.intersects(ToRect(item.Bounds()))) {
            continue;
        }
        Draw(canvas, item);
    }
}

void CMapPainter::Draw(QPainter& canvas, const CMapDrawItem& item) {
    const QRect rect = ToRect(item.rect);
    switch (item.shape) {
    case EMapShape::Sprite:
        canvas.drawImage(rect.topLeft(), glyphs_.Picture(item.sprite));
        break;
    case EMapShape::Circle:
        // Circle pictures carry kCircleMargin extra pixels on each side, so they are placed that
        // far up and to the left of the rectangle.
        canvas.drawImage(rect.topLeft() - QPoint(kCircleMargin, kCircleMargin), Circle(item));
        break;
    case EMapShape::EdgeBox:
        DrawEdgeBox(canvas, item.rect, item.fill);
        break;
    case EMapShape::EmblemFrame:
        DrawEmblemFrame(canvas, item);
        break;
    case EMapShape::Text:
        canvas.drawImage(
            QPoint(rect.left() - CMapTextPictures::kMargin, rect.top() - CMapTextPictures::kMargin),
            texts_.Picture(item));
        break;
    }
}

void CMapPainter::DrawEdgeBox(QPainter& canvas, const CCanvasRect& edge, CRgb fill) const {
    const QRect outer = ToRect(edge);
    // The fill covers the inside one pixel in from the edge: a 20 by 10 box at (0, 0) is filled
    // from (1, 1), 18 by 8. The outer bevel lights the top-left (raised), and the inner one, a
    // pixel further in, shades it (sunken).
    canvas.fillRect(outer.adjusted(1, 1, -1, -1), ToColour(fill));
    Bevel(canvas, outer, kEdgeOuterLight, kEdgeOuterShadow);
    Bevel(canvas, outer.adjusted(1, 1, -1, -1), kEdgeInnerShadow, kEdgeInnerLight);
}

void CMapPainter::DrawEmblemFrame(QPainter& canvas, const CMapDrawItem& item) {
    const QRect outer = ToRect(item.rect);
    canvas.fillRect(outer, ToColour(item.fill));
    // The pen colour frames the box with its darker shade on the bottom and right; a
    // half-transparent white and black ring inside it gives relief.
    Bevel(canvas, outer, ToColour(item.pen), ToColour(item.pen).darker(220));
    Bevel(canvas, outer.adjusted(1, 1, -1, -1), QColor(255, 255, 255, 110), QColor(0, 0, 0, 110));
    // QRect::center rounds down, so a 40 by 40 box at (0, 0) has centre (19, 19). The extra pixel
    // moves it to (20, 20), which puts the 32-pixel icon from 4 to 35 with four pixels free on
    // each side.
    const QPoint centre = outer.center() + QPoint(1, 1);
    const QRect icon(centre.x() - kIconSize / 2, centre.y() - kIconSize / 2, kIconSize, kIconSize);
    // A sunken well for the emblem.
    Bevel(canvas, icon.adjusted(-1, -1, 1, 1), QColor(0, 0, 0, 120), QColor(255, 255, 255, 120));
    // Frames without an icon still get the well, but no picture.
    if (item.icon) {
        canvas.drawImage(icon.topLeft(), Emblem(item));
    }
}

// Packs the pen colour into bits 40 to 63, the fill into bits 16 to 39, the width into bits 8 to
// 15 and the height into bits 0 to 7. Two circles share a picture only when their colours and
// clamped sizes are all equal.
std::uint64_t CMapPainter::CircleKey(const CMapDrawItem& item) {
    const auto colour = [](CRgb c) { return std::uint64_t{c.r} << 16 | c.g << 8 | c.b; };
    return colour(item.pen) << 40 | colour(item.fill) << 16 |
           static_cast<std::uint64_t>(std::clamp(item.rect.Width(), 0, 255)) << 8 |
           static_cast<std::uint64_t>(std::clamp(item.rect.Height(), 0, 255));
}

const QImage& CMapPainter::Circle(const CMapDrawItem& item) {
    // Clamped the same way as in the key, so a cached picture always has the size its key encodes.
    const int width = std::clamp(item.rect.Width(), 0, 255);
    const int height = std::clamp(item.rect.Height(), 0, 255);
    const std::uint64_t key = CircleKey(item);
    if (const auto found = circles_.find(key); found != circles_.end()) {
        return found->second;
    }
    // For a 12 by 12 rectangle the picture is 14 by 14 and the ellipse spans 1.5 to 12.5. The
    // outline then runs through the centres of picture pixels 1 and 12, which become the
    // rectangle's first and last pixels once the picture is drawn one margin up and left.
    QImage picture(width + 2 * kCircleMargin, height + 2 * kCircleMargin,
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToColour(item.pen), 1.0));
    painter.setBrush(ToColour(item.fill));
    // The outline runs through the pixel centres of the rectangle's edge.
    painter.drawEllipse(QRectF(kCircleMargin + 0.5, kCircleMargin + 0.5, width - 1, height - 1));
    painter.end();
    // Entries of an unordered_map keep their address through later insertions, so the returned
    // reference holds until the entry is erased.
    return circles_.emplace(key, std::move(picture)).first->second;
}

const QImage& CMapPainter::Emblem(const CMapDrawItem& item) {
    // Keyed by the icon's address, so every frame showing the same icon shares one picture.
    if (const auto found = emblems_.find(item.icon); found != emblems_.end()) {
        return found->second.picture;
    }
    const CBitmapEx& icon = *item.icon;
    QImage picture(kIconSize, kIconSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const int width = std::min(kIconSize, icon.Width());
    const int height = std::min(kIconSize, icon.Height());
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const std::uint32_t* source = icon.Row(y);
        for (int x = 0; x < width; ++x) {
            // Each source pixel keeps its red, green and blue; the alpha byte is forced to opaque
            // because RGB32 expects 0xFF there.
            line[x] = 0xFF000000u | (source[x] & 0x00FFFFFFu);
        }
    }
    return emblems_.emplace(item.icon, CEmblemPicture{item.guild, std::move(picture)})
        .first->second.picture;
}

} // namespace velmora
