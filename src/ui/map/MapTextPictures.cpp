/*
 * Caches one picture per distinct text item of the map canvas, keyed by font, backdrop flag,
 * colours, size and the text itself. Picture renders on a miss and returns the kept image.
 * KeepOnly, given each new draw list, erases the pictures whose key that list no longer holds.
 * Render draws into a transparent image with kMargin spare pixels on every side, which leaves room
 * for the outline and the rounded backdrop.
 */
#include "ui/map/MapTextPictures.h"

#include "ui/QtText.h"
#include "ui/map/MapFonts.h"

#include <QPainter>

#include <unordered_set>

namespace velmora {

namespace {

const QColor kOutline(0, 0, 0, 200);
// Text lighter than this (by luma) on the bare map is outlined.
constexpr int kLightLuma = 110;

QColor ToColour(CRgb colour) {
    return {colour.r, colour.g, colour.b};
}

} // namespace

bool CMapTextPictures::Outlined(const CMapDrawItem& item) {
    // Luma uses the 0.299, 0.587 and 0.114 weights: white gives 255 and is outlined, while pure
    // red gives 76 and is not. Texts on their own opaque backdrop are never outlined.
    const int luma = (299 * item.pen.r + 587 * item.pen.g + 114 * item.pen.b) / 1000;
    return !item.opaque && luma > kLightLuma;
}

std::u16string CMapTextPictures::Key(const CMapDrawItem& item) {
    // Colour channels are packed two to a char16_t: pen red 200 and green 100 give 200 << 8 | 100
    // = 51300. The text follows the seven fixed characters, so it can never shift them.
    std::u16string key{static_cast<char16_t>(item.font),
                       static_cast<char16_t>(item.opaque),
                       static_cast<char16_t>(item.pen.r << 8 | item.pen.g),
                       static_cast<char16_t>(item.pen.b << 8 | item.fill.r),
                       static_cast<char16_t>(item.fill.g << 8 | item.fill.b),
                       static_cast<char16_t>(item.rect.Width()),
                       static_cast<char16_t>(item.rect.Height())};
    key += item.text;
    return key;
}

const QImage& CMapTextPictures::Picture(const CMapDrawItem& item) {
    std::u16string key = Key(item);
    if (const auto found = pictures_.find(key); found != pictures_.end()) {
        return found->second;
    }
    return pictures_.emplace(std::move(key), Render(item)).first->second;
}

void CMapTextPictures::KeepOnly(const CMapDrawList& list) {
    std::unordered_set<std::u16string> shown;
    for (const CMapDrawItem& item : list.items) {
        if (item.shape == EMapShape::Text) {
            shown.insert(Key(item));
        }
    }
    std::erase_if(pictures_, [&shown](const auto& entry) { return !shown.contains(entry.first); });
}

QImage CMapTextPictures::Render(const CMapDrawItem& item) const {
    const int width = std::max(0, item.rect.Width());
    const int height = std::max(0, item.rect.Height());
    QImage picture(width + 2 * kMargin, height + 2 * kMargin, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (item.opaque) {
        // A little wider than the text, with soft corners, inside the margin.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToColour(item.fill));
        painter.drawRoundedRect(QRectF(kMargin - 1.5, kMargin, width + 3, height), 2, 2);
        // Only the backdrop is drawn with this antialiasing hint.
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.setFont(fonts_.Font(item.font));
    const QString text = ToQt(item.text);
    const QPointF baseline(kMargin, kMargin + fonts_.Ascent(item.font));
    if (Outlined(item)) {
        painter.setPen(kOutline);
        // The outline is the text drawn at the eight neighbouring offsets before the text itself,
        // which then covers their middle.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx != 0 || dy != 0) {
                    painter.drawText(baseline + QPointF(dx, dy), text);
                }
            }
        }
    }
    painter.setPen(ToColour(item.pen));
    painter.drawText(baseline, text);
    return picture;
}

} // namespace velmora
