#pragma once

#include "core/emblems/LayerAddressRule.h"
#include "core/fetch/DocumentFetcher.h"
#include "core/fetch/Endpoints.h"
#include "core/time/Clock.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// Downloads the game's own emblem layer pictures from the current web service
// into a folder of the user's, under the names the compositor reads:
// background n as "GMb/NN.png"; foreground n's layers, in the order the
// service lists them, as "GM/n.png" (the whole picture), "GM/na.png" and
// "GM/nb.png" (the primary and secondary colour masks). A part is fetched
// once: what the folder holds is never asked for again. A part whose
// download failed is left to the shipped layers and tried again after
// kRetrySeconds.
class CEmblemLayerDownloads {
public:
    static constexpr std::size_t kMaxIdsPerRequest = 200;
    // A layer is a 256 x 256 picture; far larger ones are refused.
    static constexpr std::size_t kMaxLayerBytes = doclimit::kV2EmblemPicture;
    static constexpr int kMaxLayerSide = 1024;
    static constexpr std::size_t kForegroundLayers = 3;
    static constexpr TimeSec kRetrySeconds = 3600;

    // Layer pictures are fetched only from addresses the rule allows.
    CEmblemLayerDownloads(IDocumentFetcher& fetcher, std::string apiHost,
                          std::filesystem::path folder,
                          CLayerAddressRule layerRule = CLayerAddressRule());

    // Fetches the parts among the ids that the folder does not hold yet.
    void Download(const std::vector<int>& backgroundIds, const std::vector<int>& foregroundIds,
                  TimeSec now);

    static std::filesystem::path BackgroundFile(const std::filesystem::path& folder, int id);
    // The three files of a foreground: whole picture, primary, secondary mask.
    static std::vector<std::filesystem::path> ForegroundFiles(const std::filesystem::path& folder,
                                                              int id);
    static bool HasBackground(const std::filesystem::path& folder, int id);
    // The whole picture is written last: with it the three files are there.
    static bool HasForeground(const std::filesystem::path& folder, int id);

    // A PNG picture of at most kMaxLayerBytes and kMaxLayerSide per side that
    // decodes whole.
    static bool IsAcceptableLayer(std::string_view bytes);

private:
    enum class EPart { Background, Foreground };

    std::vector<int> Wanted(EPart part, const std::vector<int>& ids, TimeSec now) const;
    void DownloadParts(EPart part, const std::vector<int>& ids, TimeSec now);
    bool StorePart(EPart part, int id, const std::vector<std::string>& layers);
    std::string FetchLayer(const std::string& address);

    IDocumentFetcher& fetcher_;
    CEndpoints endpoints_;
    std::filesystem::path folder_;
    CLayerAddressRule layerRule_;
    // When a part last failed.
    std::map<std::pair<EPart, int>, TimeSec> failed_;
};

} // namespace velmora
