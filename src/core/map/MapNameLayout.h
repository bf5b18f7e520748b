#pragma once

#include "core/map/MapTextMetrics.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct CMapTextLine {
    std::u16string text;
    int width = 0;
    friend bool operator==(const CMapTextLine&, const CMapTextLine&) = default;
};

// Breaks an objective's name into lines for the map.
class CMapNameLayout {
public:
    static constexpr int kWrapWidth = 90;
    // Longer names are cut: no objective is called anything near as long.
    static constexpr std::size_t kMaxLength = 120;

    // The words of text (separated by spaces, tabs or line breaks) in lines
    // no wider than width where they fit; a word wider than that has a line
    // of its own.
    static std::vector<CMapTextLine> Wrap(std::u16string_view text, int width, EMapFont font,
                                          const IMapTextMetrics& metrics);
};

} // namespace velmora
