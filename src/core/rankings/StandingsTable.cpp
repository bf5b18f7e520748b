#include "core/rankings/StandingsTable.h"

#include "core/text/TextOps.h"
#include "core/v2/V2StandingsReader.h"

namespace velmora {

int CStandingsTable::ApplyDownload(int result, std::u16string_view text) {
    if (result < 200 || result > 299) {
        return kFailedIcon;
    }
    auto read = CV2StandingsReader::ReadDocument(ToUtf8(text));
    // A list without a match is no standings: the last ones stay.
    if (!read || read->empty()) {
        return kFailedIcon;
    }
    standings_ = std::move(*read);
    return kDoneIcon;
}

} // namespace velmora
