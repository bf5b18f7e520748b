/*
 * Runs the build check and the dye colour download against the v1 or v2 service, chosen once by
 * protocol_. Each step fetches a document through the fetcher, with the size limit for that
 * document. It parses the answer with the reader for that protocol and reports progress, the build
 * number and each colour to the optional sink. CheckBuild supplies the build that DownloadColours
 * compares with the stored build. The stored build is only written after colours were actually
 * read, so an interrupted download is retried.
 */
#include "core/emblems/ReferenceDownloads.h"

#include "core/emblems/ColoursDocument.h"
#include "core/emblems/GWColor.h"
#include "core/messages/MessageCodes.h"
#include "core/text/JsonValue.h"
#include "core/text/TextOps.h"
#include "core/text/TokenCursor.h"
#include "core/v2/V2BuildReader.h"
#include "core/v2/V2ColoursReader.h"

namespace velmora {

// Only the API host matters here, so the ratings and update hosts are left empty.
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

bool CReferenceDownloads::IsBuildDocument(std::u16string_view text) {
    // A value that is not a number still reads as build 0.
    return CJsonValue::UnescapedEquals(CJsonValue::Parse(text).FirstMemberName(), u"build_id");
}

std::optional<int> CReferenceDownloads::CheckBuild() {
    PostStatusIcon(icon::kWorking);
    std::u16string text;
    const bool current = protocol_ == EServiceProtocol::V2;
    const int result = current ? fetcher_.Fetch({endpoints_.V2Build(), doclimit::kV2Build}, text)
                               : fetcher_.Fetch({endpoints_.Build(), doclimit::kBuild}, text);
    // No status, an error status, an empty body or an unreadable document all end the same way,
    // with the failed icon and no build report.
    const std::optional<int> build = IsFetchSuccess(result, text) ? ReadBuild(text) : std::nullopt;
    if (!build) {
        PostStatusIcon(icon::kFailed);
        return std::nullopt;
    }
    PostStatusIcon(icon::kDone);
    Post(CReport::Value(report::kBuild, *build));
    return build;
}

std::optional<int> CReferenceDownloads::ReadBuild(std::u16string_view text) const {
    if (protocol_ == EServiceProtocol::V2) {
        // The v2 reader works on UTF-8, and its number is narrowed to int.
        const auto build = CV2BuildReader::ReadDocument(ToUtf8(text));
        return build ? std::optional<int>(static_cast<int>(*build)) : std::nullopt;
    }
    if (!IsBuildDocument(text)) {
        return std::nullopt;
    }
    // The v1 value is read directly: past the first colon, then the token up to a comma or brace,
    // trimmed and converted. For {"build_id":12345} this gives 12345.
    CTokenCursor cursor(text);
    cursor.NextToken(sets::kColon);
    return ToInt(TrimChars(cursor.NextToken(sets::kCommaBrace), sets::kKeyTrim));
}

// colour must not be null. Its id becomes the report's value, and the report takes ownership of
// the record itself.
void CReferenceDownloads::PostColour(std::unique_ptr<CGWColor> colour) {
    CReport report;
    report.code = report::kColour;
    report.value = colour->id;
    report.colour = std::move(colour);
    Post(std::move(report));
}

int CReferenceDownloads::ReadColours(std::u16string_view text,
                                     const std::filesystem::path& colourFolder) {
    // Each colour is posted as the reader produces it, so colours read before a later error have
    // already been reported.
    const auto post = [this](std::unique_ptr<CGWColor> colour) { PostColour(std::move(colour)); };
    if (protocol_ == EServiceProtocol::V1) {
        return IsColoursDocument(text) ? ReadColoursDocument(text, colourFolder, post) : 0;
    }
    // An unreadable v2 document counts as zero colours, which DownloadColours treats as a failure.
    return CV2ColoursReader::ReadColoursDocument(ToUtf8(text), colourFolder, post).value_or(0);
}

bool CReferenceDownloads::HoldsReadableSet(const std::filesystem::path& colourFolder) {
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing; it simply yields
    // false.
    std::filesystem::directory_iterator entries(colourFolder, error);
    int readable = 0;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (entries->is_directory(error)) {
            continue;
        }
        // A damaged colour file is a missing one: the set is downloaded again.
        const auto& path = entries->path();
        // One unreadable .color file fails the whole folder at once. Files with other extensions
        // still count toward the total.
        if (path.extension() == ".color" && !CGWColor::IsReadableFile(path)) {
            return false;
        }
        ++readable;
    }
    // The count must exceed the threshold, so 401 entries are needed when kFullSetThreshold is
    // 400.
    return !error && readable > kFullSetThreshold;
}

bool CReferenceDownloads::DownloadColours(int build, const std::filesystem::path& colourFolder,
                                          IStoredBuild& storedBuild) {
    // The early return also gives false, since nothing was downloaded.
    if (storedBuild.ReadStoredBuild() == build && HoldsReadableSet(colourFolder)) {
        return false;
    }
    PostStatusIcon(icon::kDownloadingColours);
    std::u16string text;
    const bool current = protocol_ == EServiceProtocol::V2;
    const int result = current
                           ? fetcher_.Fetch({endpoints_.V2Colours(), doclimit::kV2Colours}, text)
                           : fetcher_.Fetch({endpoints_.Colours(), doclimit::kColours}, text);
    // The build is stored only with its colours: after a failed or useless
    // answer, or one without a colour, the next start tries again.
    if (!IsFetchSuccess(result, text) || ReadColours(text, colourFolder) == 0) {
        PostStatusIcon(icon::kFailed);
        return false;
    }
    // Written only after at least one colour was read and posted.
    storedBuild.WriteStoredBuild(build);
    PostStatusIcon(icon::kDone);
    return true;
}

} // namespace velmora
