#pragma once

#include "core/emblems/StoredBuild.h"
#include "core/fetch/DocumentFetcher.h"
#include "core/fetch/Endpoints.h"
#include "core/messages/Report.h"
#include "core/settings/ServiceProtocol.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// The game build check and the dye colours download of the download worker.
// Progress goes to the sink as status icons; the build as report 19, each
// colour record as report 20.
//
// With the current web service (v2) the build is "/v2/build" and the colours
// "/v2/colors?ids=all", read as JSON. On either service a colours answer that
// cannot be read or lists no colour is a failed download: the stored build
// stays, so the colours are asked for again.
class CReferenceDownloads {
public:
    // More colour files than this mean the folder holds a full set.
    static constexpr int kFullSetThreshold = 400;

    // sink may be null.
    CReferenceDownloads(IDocumentFetcher& fetcher, IReportSink* sink, std::string apiHost,
                        EServiceProtocol protocol = EServiceProtocol::V1);

    // Whether an answer is a whole build document: one complete JSON object
    // whose first member is the build number.
    static bool IsBuildDocument(std::u16string_view text);

    // Fetches the build document; posts and returns the build number, or
    // nothing (icon 138) when the fetch failed, the answer was empty or was
    // not a build document.
    std::optional<int> CheckBuild();

    // Downloads the colours unless build is the stored build and the folder
    // already holds a readable full set. The build is stored only after a
    // colours document gave one colour or more. True when the colours were
    // downloaded.
    bool DownloadColours(int build, const std::filesystem::path& colourFolder,
                         IStoredBuild& storedBuild);

    // More than kFullSetThreshold entries that are not folders, and every
    // colour file among them readable to its end.
    static bool HoldsReadableSet(const std::filesystem::path& colourFolder);

private:
    void Post(CReport report);
    void PostStatusIcon(int icon);
    void PostColour(std::unique_ptr<CGWColor> colour);
    // The build number of a build answer of the service; nothing when it is not one.
    std::optional<int> ReadBuild(std::u16string_view text) const;
    // Reads the colours text; the number of colours read, 0 when it is not a
    // colours document.
    int ReadColours(std::u16string_view text, const std::filesystem::path& colourFolder);

    IDocumentFetcher& fetcher_;
    IReportSink* sink_;
    CEndpoints endpoints_;
    EServiceProtocol protocol_;
};

} // namespace velmora
