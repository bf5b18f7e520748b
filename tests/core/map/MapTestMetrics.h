#pragma once

#include "core/map/MapTextMetrics.h"

namespace velmora::test {

// Text measured by hand: every character of a face is as wide as the
// others. Label 6, score 7, panel 10 pixels; line heights 13, 15, 24;
// ascents 10, 12, 19.
class CFixedPitchMetrics final : public IMapTextMetrics {
public:
    int Width(EMapFont font, std::u16string_view text) const override {
        return static_cast<int>(text.size()) * Pick(font, 6, 7, 10);
    }
    int LineHeight(EMapFont font) const override { return Pick(font, 13, 15, 24); }
    int Ascent(EMapFont font) const override { return Pick(font, 10, 12, 19); }

private:
    static int Pick(EMapFont font, int label, int score, int panel) {
        return font == EMapFont::Label ? label : font == EMapFont::Score ? score : panel;
    }
};

} // namespace velmora::test
