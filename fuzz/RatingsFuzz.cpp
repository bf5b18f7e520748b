// The ratings document: the document check and the positional reading into
// the fixed table of world slots.
#include "FuzzText.h"

#include "core/rankings/RatingsReader.h"
#include "core/rankings/RatingsTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::CRatingsReader;
    using velmora::fuzz::Require;
    const std::u16string text = velmora::fuzz::DecodedText(data, size);
    // Run only to catch crashes. Its answer is ignored.
    CRatingsReader::IsRatingsDocument(text);
    // Value-initialised, so every slot starts with an empty name and untouched slots pass the
    // length check.
    velmora::RatingSlots slots{};
    const int filled = CRatingsReader::ReadRatings(text, slots);
    // The count of filled slots must stay within the fixed table, from 0 to kRatingSlots
    // inclusive.
    Require(filled >= 0 && filled <= velmora::kRatingSlots);
    for (const auto& world : slots) {
        Require(world.worldName.size() <= CRatingsReader::kMaxNameLength);
    }
    velmora::CRatingsTable table;
    const int icon = table.ApplyDownload(200, text);
    // Whatever text arrives, applying the download must end on one of the two status icons, done
    // or failed.
    Require(icon == velmora::CRatingsTable::kDoneIcon ||
            icon == velmora::CRatingsTable::kFailedIcon);
    return 0;
}
