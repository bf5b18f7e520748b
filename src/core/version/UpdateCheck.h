#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/messages/Report.h"

#include <string>
#include <string_view>

namespace velmora {

// Asks the maker's update list whether a newer version than ours exists.
class CUpdateCheck {
public:
    // The first value after the section line of the update list ("[name]",
    // then "key=value" lines); empty when the list has no such value.
    static std::u16string AnnouncedVersion(std::u16string_view updateList);
    // Plain code-unit comparison of the two texts.
    static bool IsNewer(std::u16string_view announced, std::u16string_view productVersion);

    // Fetches the list and reports: icon 132, then icon 138 when the fetch
    // fails, or the announced version (code 52) when it is newer and icon
    // 133. An empty address (no update host) skips the check without a report.
    static void Run(const std::string& listUrl, std::u16string_view productVersion,
                    IDocumentFetcher& fetcher, IReportSink& owner);
};

} // namespace velmora
