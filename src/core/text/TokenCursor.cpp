#include "core/text/TokenCursor.h"

#include <limits>

namespace velmora {

CTokenCursor::CTokenCursor(std::u16string_view text) : text_(text) {
    // Positions are 32-bit; a longer text is read up to what they can reach.
    constexpr std::size_t kMax = std::numeric_limits<std::int32_t>::max() - 1;
    if (text_.size() > kMax) {
        text_ = text_.substr(0, kMax);
    }
}

std::u16string_view CTokenCursor::NextToken(const CCharSet& delimiters) {
    if (position_ < 0) {
        return {};
    }
    const std::size_t n = text_.size();
    std::size_t i = static_cast<std::size_t>(position_);
    while (i < n && delimiters.Contains(text_[i])) {
        ++i;
    }
    if (i >= n) {
        position_ = -1;
        return {};
    }
    const std::size_t start = i;
    while (i < n && !delimiters.Contains(text_[i])) {
        ++i;
    }
    position_ = static_cast<std::int32_t>(i + 1);
    return text_.substr(start, i - start);
}

} // namespace velmora
