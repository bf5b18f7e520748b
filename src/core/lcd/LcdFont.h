#pragma once

#include "core/lcd/LcdSurface.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace velmora {

// One character of the display font: up to 8 columns, bit x of a row is
// column x.
struct CLcdGlyph {
    int width = 0;
    std::array<std::uint8_t, 8> rows{};
    bool IsOn(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < 8 &&
               ((rows[static_cast<std::size_t>(y)] >> x) & 1u);
    }
};

// How a text is drawn: each font pixel as a scale x scale block; bold adds
// one pixel to the right of every lit pixel (and to each advance).
struct CLcdTextStyle {
    int scale = 1;
    bool bold = false;
};

// Velmora's own bitmap font for the keyboard displays: eight rows per line,
// proportional widths, one empty column between characters (scale - 1 when
// scaled, so large texts stay narrow enough for their controls). Latin-1 letters
// with accents are composed from their base letter and the mark; characters
// the font does not know are drawn as an empty box.
class CLcdFont {
public:
    static constexpr int kRows = 8;

    static const CLcdFont& Standard();
    // The empty pixels between two characters at a scale.
    static int Gap(int scale);

    const CLcdGlyph& Glyph(char16_t code) const;
    bool Knows(char16_t code) const { return glyphs_.count(code) != 0; }
    // Width of the drawn text in pixels (no trailing gap); 0 for an empty text.
    int TextWidth(std::u16string_view text, const CLcdTextStyle& style) const;
    int LineHeight(const CLcdTextStyle& style) const { return kRows * style.scale; }
    // Draws the text with its top-left at (x, y), only inside clip.
    void Draw(ILcdSurface& surface, int x, int y, std::u16string_view text,
              const CLcdTextStyle& style, LcdColour colour, const CLcdRect& clip) const;

private:
    CLcdFont();
    void AddComposedLetters();

    std::unordered_map<char16_t, CLcdGlyph> glyphs_;
    CLcdGlyph unknown_;
};

} // namespace velmora
