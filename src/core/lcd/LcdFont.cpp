/*
 * Builds the bitmap font for display text and draws strings with it. The constructor parses each
 * glyph source (rows of '#' and '.' split by '|', with bit n of a row byte for column n) into
 * glyphs_, keyed by character code. It then derives accented letters from a base letter plus an
 * accent mark and keeps a fallback glyph for unknown codes. TextWidth and Draw use the same
 * per-character advance: width times scale, plus the gap, plus one when bold. A measured width
 * therefore matches what Draw covers.
 */
#include "core/lcd/LcdFont.h"

#include "core/lcd/LcdGlyphs.h"

#include <algorithm>
#include <string>

namespace velmora {

namespace {

// Rows past kRows and columns past 8 are dropped, because a row is one byte. The width is the
// longest row kept, counting '.', so trailing dots widen the glyph.
CLcdGlyph Parse(std::string_view rows) {
    CLcdGlyph glyph;
    std::size_t row = 0;
    std::size_t column = 0;
    for (char c : rows) {
        if (c == '|') {
            ++row;
            column = 0;
            continue;
        }
        if (row < CLcdFont::kRows && column < 8) {
            if (c == '#') {
                glyph.rows[row] = static_cast<std::uint8_t>(glyph.rows[row] | (1u << column));
            }
            glyph.width = std::max(glyph.width, static_cast<int>(column) + 1);
        }
        ++column;
    }
    return glyph;
}

// Copies the lit pixels of part onto glyph, shifted right by dx and down by dy.
void Stamp(CLcdGlyph& glyph, const CLcdGlyph& part, int dx, int dy) {
    // Pixels that would land outside the 8 columns or kRows rows are skipped, not wrapped.
    for (int y = 0; y < CLcdFont::kRows; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const int tx = x + dx;
            const int ty = y + dy;
            if (part.IsOn(x, y) && tx >= 0 && tx < 8 && ty >= 0 && ty < CLcdFont::kRows) {
                glyph.rows[static_cast<std::size_t>(ty)] = static_cast<std::uint8_t>(
                    glyph.rows[static_cast<std::size_t>(ty)] | (1u << tx));
            }
        }
    }
}

struct CComposed {
    char16_t code;
    char16_t base;
    ELcdAccent accent;
};

// clang-format off
constexpr CComposed kComposed[] = {
    {u'\u00C0', u'A', ELcdAccent::Grave}, {u'\u00C1', u'A', ELcdAccent::Acute},
    {u'\u00C2', u'A', ELcdAccent::Circumflex}, {u'\u00C3', u'A', ELcdAccent::Tilde},
    {u'\u00C4', u'A', ELcdAccent::Diaeresis}, {u'\u00C5', u'A', ELcdAccent::Ring},
    {u'\u00C7', u'C', ELcdAccent::Cedilla},
    {u'\u00C8', u'E', ELcdAccent::Grave}, {u'\u00C9', u'E', ELcdAccent::Acute},
    {u'\u00CA', u'E', ELcdAccent::Circumflex}, {u'\u00CB', u'E', ELcdAccent::Diaeresis},
    {u'\u00CC', u'I', ELcdAccent::Grave}, {u'\u00CD', u'I', ELcdAccent::Acute},
    {u'\u00CE', u'I', ELcdAccent::Circumflex}, {u'\u00CF', u'I', ELcdAccent::Diaeresis},
    {u'\u00D0', u'D', ELcdAccent::None}, {u'\u00D1', u'N', ELcdAccent::Tilde},
    {u'\u00D2', u'O', ELcdAccent::Grave}, {u'\u00D3', u'O', ELcdAccent::Acute},
    {u'\u00D4', u'O', ELcdAccent::Circumflex}, {u'\u00D5', u'O', ELcdAccent::Tilde},
    {u'\u00D6', u'O', ELcdAccent::Diaeresis},
    {u'\u00D9', u'U', ELcdAccent::Grave}, {u'\u00DA', u'U', ELcdAccent::Acute},
    {u'\u00DB', u'U', ELcdAccent::Circumflex}, {u'\u00DC', u'U', ELcdAccent::Diaeresis},
    {u'\u00DD', u'Y', ELcdAccent::Acute},
    {u'\u00E0', u'a', ELcdAccent::Grave}, {u'\u00E1', u'a', ELcdAccent::Acute},
    {u'\u00E2', u'a', ELcdAccent::Circumflex}, {u'\u00E3', u'a', ELcdAccent::Tilde},
    {u'\u00E4', u'a', ELcdAccent::Diaeresis}, {u'\u00E5', u'a', ELcdAccent::Ring},
    {u'\u00E7', u'c', ELcdAccent::Cedilla},
    {u'\u00E8', u'e', ELcdAccent::Grave}, {u'\u00E9', u'e', ELcdAccent::Acute},
    {u'\u00EA', u'e', ELcdAccent::Circumflex}, {u'\u00EB', u'e', ELcdAccent::Diaeresis},
    {u'\u00EC', u'i', ELcdAccent::Grave}, {u'\u00ED', u'i', ELcdAccent::Acute},
    {u'\u00EE', u'i', ELcdAccent::Circumflex}, {u'\u00EF', u'i', ELcdAccent::Diaeresis},
    {u'\u00F0', u'd', ELcdAccent::None}, {u'\u00F1', u'n', ELcdAccent::Tilde},
    {u'\u00F2', u'o', ELcdAccent::Grave}, {u'\u00F3', u'o', ELcdAccent::Acute},
    {u'\u00F4', u'o', ELcdAccent::Circumflex}, {u'\u00F5', u'o', ELcdAccent::Tilde},
    {u'\u00F6', u'o', ELcdAccent::Diaeresis},
    {u'\u00F9', u'u', ELcdAccent::Grave}, {u'\u00FA', u'u', ELcdAccent::Acute},
    {u'\u00FB', u'u', ELcdAccent::Circumflex}, {u'\u00FC', u'u', ELcdAccent::Diaeresis},
    {u'\u00FD', u'y', ELcdAccent::Acute}, {u'\u00FF', u'y', ELcdAccent::Diaeresis},
};
// clang-format on

const CLcdAccentSource* FindAccent(ELcdAccent accent) {
    // Linear search of kLcdAccents. It returns null when the accent has no entry, and Compose then
    // returns the bare base letter.
    for (std::size_t i = 0; i < kLcdAccentCount; ++i) {
        if (kLcdAccents[i].accent == accent) {
            return &kLcdAccents[i];
        }
    }
    return nullptr;
}

bool IsCapital(char16_t base) {
    return base >= u'A' && base <= u'Z';
}

CLcdGlyph Compose(const CLcdGlyph& base, bool capital, ELcdAccent accent) {
    // The two entries with None make their codes plain copies of D and d.
    if (accent == ELcdAccent::None) {
        return base;
    }
    // A cedilla needs no mark source. Row 7 is replaced by a single pixel under the middle column,
    // for example column 2 for a 5-wide letter.
    if (accent == ELcdAccent::Cedilla) {
        CLcdGlyph glyph = base;
        glyph.rows[7] = static_cast<std::uint8_t>(1u << (base.width / 2));
        return glyph;
    }
    const CLcdAccentSource* source = FindAccent(accent);
    if (!source) {
        return base;
    }
    const CLcdGlyph mark = Parse(capital ? source->overCapital : source->overSmall);
    CLcdGlyph body = base;
    if (capital) {
        // The capital loses its second row: its top row moves down into it.
        body.rows[1] = body.rows[0];
        body.rows[0] = 0;
    } else {
        // Rows 0 and 1 of a small letter are cleared so the mark stamped over them stands apart
        // from the letter's own pixels.
        body.rows[0] = 0;
        body.rows[1] = 0;
    }
    CLcdGlyph glyph;
    // Body and mark are each centred in the wider of the two. For example, a 3-wide mark over a
    // 5-wide letter is shifted right by 1.
    glyph.width = std::max(body.width, mark.width);
    Stamp(glyph, body, (glyph.width - body.width) / 2, 0);
    Stamp(glyph, mark, (glyph.width - mark.width) / 2, 0);
    return glyph;
}

} // namespace

// Pixels between glyphs: 1 at scale 1 or below, otherwise scale - 1, for example 2 at scale 3.
int CLcdFont::Gap(int scale) {
    return scale <= 1 ? 1 : scale - 1;
}

const CLcdFont& CLcdFont::Standard() {
    // Built on the first call; every caller then gets the same object.
    static const CLcdFont font;
    return font;
}

CLcdFont::CLcdFont() {
    for (std::size_t i = 0; i < kLcdGlyphCount; ++i) {
        // A later entry with the same code replaces an earlier one.
        glyphs_[kLcdGlyphs[i].code] = Parse(kLcdGlyphs[i].rows);
    }
    // This has to follow the plain glyphs, because composed letters are built from entries already
    // in glyphs_. A composed code whose base letter is missing stays unmapped and falls back to
    // unknown_.
    AddComposedLetters();
    unknown_ = Parse("####|#..#|#..#|#..#|#..#|#..#|####");
}

void CLcdFont::AddComposedLetters() {
    for (const CComposed& letter : kComposed) {
        const auto base = glyphs_.find(letter.base);
        if (base != glyphs_.end()) {
            glyphs_[letter.code] = Compose(base->second, IsCapital(letter.base), letter.accent);
        }
    }
}

const CLcdGlyph& CLcdFont::Glyph(char16_t code) const {
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? unknown_ : found->second;
}

int CLcdFont::TextWidth(std::u16string_view text, const CLcdTextStyle& style) const {
    if (text.empty()) {
        return 0;
    }
    // A scale below 1 counts as 1, as in Draw.
    const int scale = std::max(style.scale, 1);
    const int extra = style.bold ? 1 : 0;
    int width = 0;
    for (char16_t code : text) {
        width += Glyph(code).width * scale + Gap(scale) + extra;
    }
    // Removes the gap after the last glyph, but the bold extra stays. For example, "AB" with
    // 5-wide letters at scale 1, not bold, is 6 + 6 - 1 = 11.
    return width - Gap(scale);
}

void CLcdFont::Draw(ILcdSurface& surface, int x, int y, std::u16string_view text,
                    const CLcdTextStyle& style, LcdColour colour, const CLcdRect& clip) const {
    const int scale = std::max(style.scale, 1);
    const int extra = style.bold ? 1 : 0;
    int penX = x;
    for (char16_t code : text) {
        // Stops at the first glyph that starts at or past the clip's right edge; glyphs only
        // partly inside are cut pixel by pixel by clip.Contains.
        if (penX >= clip.right) {
            break;
        }
        const CLcdGlyph& glyph = Glyph(code);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                if (!glyph.IsOn(column, row)) {
                    continue;
                }
                for (int dy = 0; dy < scale; ++dy) {
                    // Bold widens each lit pixel by one column to the right, and the advance grows
                    // by the same 1.
                    for (int dx = 0; dx < scale + extra; ++dx) {
                        const int px = penX + column * scale + dx;
                        const int py = y + row * scale + dy;
                        if (clip.Contains(px, py)) {
                            surface.Put(px, py, colour);
                        }
                    }
                }
            }
        }
        penX += glyph.width * scale + Gap(scale) + extra;
    }
}

} // namespace velmora
