#include "core/emblems/ReferenceDownloads.h"

#include "core/emblems/ColoursDocument.h"
#include "core/messages/MessageCodes.h"
#include "core/text/TextOps.h"
#include "core/text/TokenCursor.h"
#include "core/v2/V2BuildReader.h"
#include "core/v2/V2ColoursReader.h"

namespace velmora {

CReferenceDownloads::CReferenceDownloads(IDocumentFetcher& fetcher, IReportSink* sink,
                                         std::string apiHost, EServiceProtocol protocol)
    : fetcher_(fetcher), sink_(sink), endpoints_(std::move(apiHost), "", ""), protocol_(protocol) {}

void CReferenceDownloads::Post(CReport report) {
    if (sink_ != nullptr) {
        sink_->Post(std::move(report));
    }
}

void CReferenceDownloads::PostStatusIcon(int icon) {
    Post(CReport::Value(report::kStatusIcon, icon));
}

std::optional<int> CReferenceDownloads::CheckBuild() {
    PostStatusIcon(icon::kWorking);
    std::u16string text;
    const bool current = protocol_ == EServiceProtocol::V2;
    const int result = fetcher_.Fetch(current ? endpoints_.V2Build() : endpoints_.Build(), text);
    if (IsFetchFailure(result)) {
        PostStatusIcon(icon::kFailed);
        return std::nullopt;
    }
    PostStatusIcon(icon::kDone);
    if (text.empty()) {
        return std::nullopt;
    }
    int build = 0;
    if (current) {
        build = static_cast<int>(CV2BuildReader::ReadDocument(ToUtf8(text)).value_or(0));
    } else {
        CTokenCursor cursor(text);
        cursor.NextToken(sets::kColon);
        build = ToInt(TrimChars(cursor.NextToken(sets::kCommaBrace), sets::kKeyTrim));
    }
    Post(CReport::Value(report::kBuild, build));
    return build;
}

void CReferenceDownloads::PostColour(std::unique_ptr<CGWColor> colour) {
    CReport report;
    report.code = report::kColour;
    report.value = colour->id;
    report.colour = std::move(colour);
    Post(std::move(report));
}

bool CReferenceDownloads::ReadColours(std::u16string_view text,
                                      const std::filesystem::path& colourFolder) {
    const auto post = [this](std::unique_ptr<CGWColor> colour) { PostColour(std::move(colour)); };
    if (protocol_ == EServiceProtocol::V1) {
        ReadColoursDocument(text, colourFolder, post);
        return true;
    }
    return CV2ColoursReader::ReadColoursDocument(ToUtf8(text), colourFolder, post).has_value();
}

int CReferenceDownloads::CountColourFiles(const std::filesystem::path& colourFolder, int limit) {
    std::error_code error;
    std::filesystem::directory_iterator entries(colourFolder, error);
    int count = 0;
    for (; !error && entries != std::filesystem::directory_iterator() && count <= limit;
         entries.increment(error)) {
        if (!entries->is_directory(error)) {
            ++count;
        }
    }
    return count;
}

bool CReferenceDownloads::DownloadColours(int build, const std::filesystem::path& colourFolder,
                                          IStoredBuild& storedBuild) {
    if (storedBuild.ReadStoredBuild() == build &&
        CountColourFiles(colourFolder, kFullSetThreshold) > kFullSetThreshold) {
        return false;
    }
    PostStatusIcon(icon::kDownloadingColours);
    std::u16string text;
    const bool current = protocol_ == EServiceProtocol::V2;
    const int result =
        fetcher_.Fetch(current ? endpoints_.V2Colours() : endpoints_.Colours(), text);
    if (IsFetchFailure(result) || !ReadColours(text, colourFolder)) {
        PostStatusIcon(icon::kFailed);
        return false;
    }
    storedBuild.WriteStoredBuild(build);
    PostStatusIcon(icon::kDone);
    return true;
}

} // namespace velmora
