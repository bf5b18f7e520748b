/*
 * Breaks a name into display lines by filling each line greedily, word by word. Each candidate
 * line is measured as a whole through the given metrics. A word starts a new line when adding it
 * would pass the width.
 */
#include "core/map/MapNameLayout.h"

namespace velmora {

namespace {

bool IsBreak(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

std::vector<CMapTextLine> CMapNameLayout::Wrap(std::u16string_view text, int width, EMapFont font,
                                               const IMapTextMetrics& metrics) {
    // The cut comes before splitting, so a word that straddles the limit keeps only its first
    // part.
    text = text.substr(0, kMaxLength);
    std::vector<CMapTextLine> lines;
    CMapTextLine line;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBreak(text[at])) {
            ++at;
        }
        std::size_t end = at;
        while (end < text.size() && !IsBreak(text[end])) {
            ++end;
        }
        // Only separators were left after the last word, so no word remains.
        if (end == at) {
            break;
        }
        const std::u16string_view word = text.substr(at, end - at);
        at = end;
        // The first word of a line is taken whatever its width, which is how a too-wide word gets
        // a line of its own.
        if (line.text.empty()) {
            line = {std::u16string(word), metrics.Width(font, word)};
            continue;
        }
        // The joined text is measured, not the sum of two widths, so the space and any spacing
        // between letters count. For example, with width 90, "North" joined to "Tower" stays on
        // one line only if "North Tower" measures 90 or less.
        std::u16string longer = line.text + u' ' + std::u16string(word);
        const int longerWidth = metrics.Width(font, longer);
        if (longerWidth <= width) {
            line = {std::move(longer), longerWidth};
        } else {
            // The finished line keeps the width measured when it was built.
            lines.push_back(std::move(line));
            line = {std::u16string(word), metrics.Width(font, word)};
        }
    }
    if (!line.text.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace velmora
