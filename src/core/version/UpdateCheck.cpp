#include "core/version/UpdateCheck.h"

#include "core/messages/MessageCodes.h"
#include "core/text/TokenCursor.h"

namespace velmora {

std::u16string CUpdateCheck::AnnouncedVersion(std::u16string_view updateList) {
    CTokenCursor cursor(updateList);
    // The section line ends at its closing bracket; "[" as the first delimiter
    // would swallow the whole list, since no second "[" follows.
    std::u16string_view token = cursor.NextToken(sets::kCloseBracket);
    std::u16string_view announced;
    for (int pair = 0; pair < 3; ++pair) {
        token = cursor.NextToken(sets::kEquals);
        if (!cursor.IsAtEnd()) {
            token = cursor.NextToken(sets::kLineFeed);
        }
        if (pair == 0) {
            announced = token;
        }
    }
    // A list written with CR LF line ends must not look newer than ours.
    if (!announced.empty() && announced.back() == u'\r') {
        announced.remove_suffix(1);
    }
    return std::u16string(announced);
}

bool CUpdateCheck::IsNewer(std::u16string_view announced, std::u16string_view productVersion) {
    return announced.compare(productVersion) > 0;
}

void CUpdateCheck::Run(const std::string& listUrl, std::u16string_view productVersion,
                       IDocumentFetcher& fetcher, IReportSink& owner) {
    if (listUrl.empty()) {
        return;
    }
    owner.Post(CReport::Value(report::kStatusIcon, icon::kWorking));
    std::u16string list;
    const int result = fetcher.Fetch({listUrl, doclimit::kUpdateList}, list);
    if (!IsFetchSuccess(result, list)) {
        owner.Post(CReport::Value(report::kStatusIcon, icon::kFailed));
        return;
    }
    std::u16string announced = AnnouncedVersion(list);
    if (IsNewer(announced, productVersion)) {
        CReport notice;
        notice.code = report::kNewVersion;
        notice.text = std::make_unique<std::u16string>(std::move(announced));
        owner.Post(std::move(notice));
    }
    owner.Post(CReport::Value(report::kStatusIcon, icon::kDone));
}

} // namespace velmora
