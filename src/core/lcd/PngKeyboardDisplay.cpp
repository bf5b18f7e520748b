/*
 * Stands in for a keyboard display that has no device. It copies each picture it is shown, counts
 * updates per display and, with a folder, writes the picture under one fixed file name per
 * display, replacing the last one. Two button latches, one per display, are driven by Press and
 * Release and read back through SampleButtons.
 */
#include "core/lcd/PngKeyboardDisplay.h"

#include "core/lcd/LcdButtons.h"
#include "core/lcd/LcdPngWriter.h"

namespace velmora {

CPngKeyboardDisplay::CPngKeyboardDisplay(bool mono, bool colour,
                                         std::optional<std::filesystem::path> folder)
    : mono_(mono), colour_(colour), folder_(std::move(folder)) {}

// The applet name is ignored; the display connects when at least one of its two displays was
// enabled at construction.
bool CPngKeyboardDisplay::Connect(std::u16string_view) {
    connected_ = mono_ || colour_;
    return connected_;
}

bool CPngKeyboardDisplay::IsOpen(ELcdKind kind) const {
    return connected_ && (kind == ELcdKind::Mono ? mono_ : colour_);
}

void CPngKeyboardDisplay::ShowMono(const CLcdMonoBitmap& picture) {
    lastMono_ = picture;
    ++monoUpdates_;
    if (folder_) {
        CLcdPngWriter::SaveMono(picture, *folder_ / "mono.png");
    }
}

void CPngKeyboardDisplay::ShowColour(const CBitmapEx& picture) {
    lastColour_ = picture;
    ++colourUpdates_;
    if (folder_) {
        CLcdPngWriter::SaveColour(picture, *folder_ / "colour.png");
    }
}

CLcdButtonSample CPngKeyboardDisplay::SampleButtons(ELcdKind kind) {
    return kind == ELcdKind::Mono ? monoButtons_.Sample() : colourButtons_.Sample();
}

void CPngKeyboardDisplay::Press(unsigned bits) {
    // Each latch receives only the bits of its own display. Release, below, passes the bits to
    // both latches without masking.
    monoButtons_.Press(bits & lcd::kMonoButtons);
    colourButtons_.Press(bits & lcd::kColourButtons);
}

void CPngKeyboardDisplay::Release(unsigned bits) {
    monoButtons_.Release(bits);
    colourButtons_.Release(bits);
}

} // namespace velmora
