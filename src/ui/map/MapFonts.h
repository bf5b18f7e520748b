#pragma once

#include "core/map/MapTextMetrics.h"

#include <QFont>
#include <QFontMetrics>

#include <array>
#include <string>
#include <unordered_map>

namespace velmora {

// The faces of the map canvas (Arial, or its metric twin) in pixel sizes, so
// the canvas looks the same on every screen: labels 11, scores 13 and the
// panel 21 pixels. Measures text for the layout, remembering widths.
class CMapFonts final : public IMapTextMetrics {
public:
    static constexpr int kLabelPixels = 11;
    static constexpr int kScorePixels = 13;
    static constexpr int kPanelPixels = 21;

    CMapFonts();

    const QFont& Font(EMapFont font) const { return fonts_[Index(font)]; }

    int Width(EMapFont font, std::u16string_view text) const override;
    int LineHeight(EMapFont font) const override;
    int Ascent(EMapFont font) const override;

private:
    static std::size_t Index(EMapFont font) { return static_cast<std::size_t>(font); }

    std::array<QFont, 3> fonts_;
    std::array<QFontMetrics, 3> metrics_;
    // Widths measured so far, by face; emptied when they grow large.
    mutable std::array<std::unordered_map<std::u16string, int>, 3> widths_;
};

} // namespace velmora
