#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace velmora {

// The match details check of CMatchDetailsReader answered by simdjson, for the
// texts where its answer is certainly the grammar check's: no escapes (so
// names and strings read the same either way), no byte-order mark, no lone
// surrogate and a nesting simdjson keeps within the grammar check's limit. A
// good answer of the service is such a text, and is then parsed once at
// simdjson's speed. For any other text, and whatever simdjson refuses, there
// is no answer here: the grammar check decides.
//
// The parser and its buffers are kept from one document to the next, so a
// poll does not map and fault in fresh memory each time.
class CMatchDetailsQuickCheck {
public:
    CMatchDetailsQuickCheck();
    ~CMatchDetailsQuickCheck();
    CMatchDetailsQuickCheck(const CMatchDetailsQuickCheck&) = delete;
    CMatchDetailsQuickCheck& operator=(const CMatchDetailsQuickCheck&) = delete;
    CMatchDetailsQuickCheck(CMatchDetailsQuickCheck&&) noexcept;
    CMatchDetailsQuickCheck& operator=(CMatchDetailsQuickCheck&&) noexcept;

    std::optional<bool> Decide(std::u16string_view text, std::u16string_view matchId);

private:
    struct CState;
    std::unique_ptr<CState> state_;
};

} // namespace velmora
