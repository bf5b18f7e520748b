/*
 * Keeps two pairs of canvas pictures. The bases are read from the data folder, and the shown
 * pictures are the bases with a chosen borderland layout painted into the top slot. Load replaces
 * the bases, falling back to a plain canvas, and resets the shown pair to them. SetTopBorderland
 * recomposes the shown pair from the bases, so layouts never pile up. Every file goes through
 * ReadPicture, which checks both the file size and the picture size before decoding.
 */
#include "ui/map/MapBackgrounds.h"

#include "core/map/MapCanvas.h"

#include <QImageReader>
#include <QPainter>

#include <system_error>

namespace velmora {

namespace {

// A picture file larger than this is no background of ours.
constexpr std::uintmax_t kMaxFileBytes = 32 * 1024 * 1024;

QImage PlainCanvas() {
    QImage plain(CMapCanvas::kWidth, CMapCanvas::kHeight, QImage::Format_RGB32);
    plain.fill(QColor::fromRgba(CMapBackgrounds::kPlainColour));
    return plain;
}

QSize SlotSize() {
    const CCanvasRect& slot = CMapCanvas::kTopBorderlandSlot;
    return {slot.Width(), slot.Height()};
}

bool IsPlainName(std::string_view name) {
    // Only 1 to 64 ASCII letters, digits, '-' and '_' pass, so a layout name cannot bring a path
    // separator or a dot into the file name.
    if (name.empty() || name.size() > 64) {
        return false;
    }
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '_') {
            return false;
        }
    }
    return true;
}

QImage WithSlot(const QImage& base, const QImage& slotPicture) {
    QImage composed = base;
    QPainter painter(&composed);
    // Source mode replaces the slot's pixels outright instead of blending them over the base.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(CMapCanvas::kTopBorderlandSlot.left, CMapCanvas::kTopBorderlandSlot.top,
                      slotPicture);
    return composed;
}

} // namespace

CMapBackgrounds::CMapBackgrounds(std::filesystem::path dataDirectory)
    : dataDirectory_(std::move(dataDirectory)), baseColour_(PlainCanvas()), baseSepia_(baseColour_),
      colour_(baseColour_), sepia_(baseColour_) {}

std::filesystem::path CMapBackgrounds::Folder() const {
    return dataDirectory_ / kFolder;
}

std::string CMapBackgrounds::LayoutFile(std::string_view layout, bool sepia) {
    // For example, layout "Desert" with sepia gives "Borderland Desert Sepia.png".
    return "Borderland " + std::string(layout) + (sepia ? " Sepia.png" : ".png");
}

QImage CMapBackgrounds::ReadPicture(const std::filesystem::path& path, QSize size) {
    std::error_code error;
    // The error_code form reports a missing or unreadable file without throwing.
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error || bytes == 0 || bytes > kMaxFileBytes) {
        return {};
    }
    QImageReader reader(QString::fromStdU16String(path.u16string()));
    // The size is known before anything is decoded: a picture that claims
    // another size is not read at all.
    if (reader.size() != size) {
        return {};
    }
    QImage picture = reader.read();
    // The decoded picture is checked again, since decoding can yield another size or a null image.
    if (picture.size() != size) {
        return {};
    }
    // RGB32 drops any alpha, so every background pixel is opaque.
    return picture.convertToFormat(QImage::Format_RGB32);
}

bool CMapBackgrounds::Load() {
    const QSize canvas(CMapCanvas::kWidth, CMapCanvas::kHeight);
    QImage colour = ReadPicture(Folder() / kColourFile, canvas);
    QImage sepia = ReadPicture(Folder() / kSepiaFile, canvas);
    const bool both = !colour.isNull() && !sepia.isNull();
    baseColour_ = colour.isNull() ? PlainCanvas() : std::move(colour);
    baseSepia_ = sepia.isNull() ? PlainCanvas() : std::move(sepia);
    colour_ = baseColour_;
    sepia_ = baseSepia_;
    // The new bases carry the drawn layout, so the remembered layout goes back to it.
    topLayout_ = std::string(kDrawnLayout);
    return both;
}

bool CMapBackgrounds::SetTopBorderland(std::string_view layout) {
    if (!IsPlainName(layout)) {
        return false;
    }
    if (layout == kDrawnLayout) {
        colour_ = baseColour_;
        sepia_ = baseSepia_;
        topLayout_ = std::string(layout);
        return true;
    }
    // Both slot pictures must exist at the slot's exact size. The check comes before any
    // assignment, so a failure leaves colour_, sepia_ and topLayout_ untouched.
    const QImage colourSlot = ReadPicture(Folder() / LayoutFile(layout, false), SlotSize());
    const QImage sepiaSlot = ReadPicture(Folder() / LayoutFile(layout, true), SlotSize());
    if (colourSlot.isNull() || sepiaSlot.isNull()) {
        return false;
    }
    // The slots are composed onto the bases, not onto the current pictures, so an earlier layout
    // leaves nothing behind.
    colour_ = WithSlot(baseColour_, colourSlot);
    sepia_ = WithSlot(baseSepia_, sepiaSlot);
    topLayout_ = std::string(layout);
    return true;
}

} // namespace velmora
