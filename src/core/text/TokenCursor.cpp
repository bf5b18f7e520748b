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

} // namespace velmora
