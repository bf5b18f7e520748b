#pragma once

#include "core/messages/MessageCodes.h"
#include "core/rankings/WorldRating.h"

#include <string_view>

namespace velmora {

// The world records of the rankings command and what a finished download
// does to them and to the status icon.
class CRatingsTable {
public:
    // Shown while the ratings document is on its way.
    static constexpr int kWorkingIcon = icon::kWorking;
    static constexpr int kDoneIcon = icon::kDone;
    static constexpr int kFailedIcon = icon::kFailed;

    // Only 2xx answers carry a ratings document.
    static bool IsSuccess(int result) { return result >= 200 && result <= 299; }

    // A finished download: on success (a 2xx answer that is a whole ratings
    // document) the slots are emptied and read from the text (the rankings
    // window opens then); on failure (any other answer, an empty one
    // included) they keep what the last successful reading left. Returns the
    // status icon to show.
    int ApplyDownload(int result, std::u16string_view text);

    const RatingSlots& Slots() const { return slots_; }

private:
    RatingSlots slots_{};
};

} // namespace velmora
