#pragma once

#include <cstddef>

namespace velmora {

// The drawn form of one character of the display font (see LcdGlyphs.cpp).
struct CLcdGlyphSource {
    char16_t code;
    const char* rows;
};

enum class ELcdAccent { None, Grave, Acute, Circumflex, Tilde, Diaeresis, Ring, Cedilla };

// An accent mark: its rows over a small letter and its one row over a capital.
struct CLcdAccentSource {
    ELcdAccent accent;
    const char* overSmall;
    const char* overCapital;
};

extern const CLcdGlyphSource kLcdGlyphs[];
extern const std::size_t kLcdGlyphCount;
extern const CLcdAccentSource kLcdAccents[];
extern const std::size_t kLcdAccentCount;

} // namespace velmora
