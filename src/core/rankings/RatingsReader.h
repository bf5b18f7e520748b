#pragma once

#include "core/rankings/WorldRating.h"

#include <string_view>

namespace velmora {

// Reads the ratings document by position: after the two header values, each
// "world_id" starts a world whose values follow in the service's member
// order (id, name, then from "start_rank": old rank, new rank, old rating,
// three values not shown, new rating, evolution). Keys other than the two
// searched ones are never compared. The name, text from outside, is read as
// the JSON string it is (escapes decoded, at most kMaxNameLength characters).
class CRatingsReader {
public:
    // Longest world name kept; real names are far shorter.
    static constexpr std::size_t kMaxNameLength = 256;

    // Whether an answer is a whole ratings document: one complete JSON object
    // with a region whose "ratings" hold one world or more. An error page, an
    // empty answer or a cut one is not read.
    static bool IsRatingsDocument(std::u16string_view text);

    // Empties every slot, then fills them in document order. A world cut
    // off by the end of the text is left out; worlds beyond the last slot are
    // ignored. Returns the number of slots filled.
    static int ReadRatings(std::u16string_view text, RatingSlots& slots);
};

} // namespace velmora
