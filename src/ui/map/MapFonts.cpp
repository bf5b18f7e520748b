/*
 * Builds the three bold Arial faces once at their fixed pixel sizes, with metrics for each, and
 * answers width, line height and ascent queries from those metrics. Widths are remembered per face
 * in a map keyed by the text, which is mutable so the const Width can fill it.
 */
#include "ui/map/MapFonts.h"

#include "ui/QtText.h"

namespace velmora {

namespace {

constexpr std::size_t kMaxRememberedWidths = 4096;

QFont Face(int pixels, QFont::Weight weight) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setWeight(weight);
    // Same shapes at every size and on every screen: no hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

CMapFonts::CMapFonts()
    : fonts_{Face(kLabelPixels, QFont::Bold), Face(kScorePixels, QFont::Bold),
             Face(kPanelPixels, QFont::Bold)},
      metrics_{QFontMetrics(fonts_[0]), QFontMetrics(fonts_[1]), QFontMetrics(fonts_[2])} {}

int CMapFonts::Width(EMapFont font, std::u16string_view text) const {
    auto& known = widths_[Index(font)];
    // The view is copied into a string because the map's keys must own their text.
    const std::u16string key(text);
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    // When a face's map reaches 4096 entries it is emptied whole and starts again. This bounds its
    // memory at the cost of measuring again.
    if (known.size() >= kMaxRememberedWidths) {
        known.clear();
    }
    // horizontalAdvance is how far the pen moves after the text, which can differ from the width
    // of the drawn ink.
    const int width = metrics_[Index(font)].horizontalAdvance(ToQt(text));
    known.emplace(key, width);
    return width;
}

int CMapFonts::LineHeight(EMapFont font) const {
    return metrics_[Index(font)].height();
}

int CMapFonts::Ascent(EMapFont font) const {
    return metrics_[Index(font)].ascent();
}

} // namespace velmora
