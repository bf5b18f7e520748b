/*
 * Applies a finished ratings download: only a 2xx answer that holds a whole ratings document
 * refills the slots, and anything else leaves them as they were.
 */
#include "core/rankings/RatingsTable.h"

#include "core/rankings/RatingsReader.h"

namespace velmora {

int CRatingsTable::ApplyDownload(int result, std::u16string_view text) {
    if (!IsSuccess(result) || !CRatingsReader::IsRatingsDocument(text)) {
        return kFailedIcon;
    }
    CRatingsReader::ReadRatings(text, slots_);
    return kDoneIcon;
}

} // namespace velmora
