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
// "/v2/colors?ids=all", read as JSON; a colours document that cannot be read
// is a failed download (the stored build stays), while one that lists no
// colours still stores the build, as with the original service.
class CReferenceDownloads {
public:
    // More colour files than this mean the folder holds a full set.
    static constexpr int kFullSetThreshold = 400;

    // sink may be null.
    CReferenceDownloads(IDocumentFetcher& fetcher, IReportSink* sink, std::string apiHost,
                        EServiceProtocol protocol = EServiceProtocol::V1);

    // Fetches the build document; posts and returns the build number, or
    // nothing when the document failed or was empty. A document that holds
    // no build number gives 0.
    std::optional<int> CheckBuild();

    // Downloads the colours unless build is the stored build and the folder
    // already holds a full set. True when the colours were downloaded.
    bool DownloadColours(int build, const std::filesystem::path& colourFolder,
                         IStoredBuild& storedBuild);

    // Entries of the folder that are not folders, counted up to limit + 1.
    static int CountColourFiles(const std::filesystem::path& colourFolder, int limit);

private:
    void Post(CReport report);
    void PostStatusIcon(int icon);
    void PostColour(std::unique_ptr<CGWColor> colour);
    // Reads the colours text; false when it is not a colours document.
    bool ReadColours(std::u16string_view text, const std::filesystem::path& colourFolder);

    IDocumentFetcher& fetcher_;
    IReportSink* sink_;
    CEndpoints endpoints_;
    EServiceProtocol protocol_;
};

} // namespace velmora
