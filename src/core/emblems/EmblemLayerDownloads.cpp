/*
 * Keeps a folder stocked with emblem layer pictures fetched from the web service. Download passes
 * each id list through Wanted, which drops ids that are not positive, that the folder already
 * holds, or that failed less than kRetrySeconds ago. DownloadParts then asks the service for the
 * layer addresses in chunks, and StorePart fetches each address through FetchLayer and writes the
 * files. Ids that end without stored files get the current time in failed_, which Wanted consults
 * on later calls. A foreground's whole picture is written after its masks, so its presence marks
 * the part as held.
 */
#include "core/emblems/EmblemLayerDownloads.h"

#include "core/emblems/PngCodec.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/v2/V2EmblemLayersReader.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace velmora {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::filesystem::path LayerFile(const std::filesystem::path& folder, const char* format, int id) {
    char name[48];
    std::snprintf(name, sizeof name, format, id);
    return folder / name;
}

} // namespace

CEmblemLayerDownloads::CEmblemLayerDownloads(IDocumentFetcher& fetcher, std::string apiHost,
                                             std::filesystem::path folder,
                                             CLayerAddressRule layerRule)
    : fetcher_(fetcher), endpoints_(std::move(apiHost), "", ""), folder_(std::move(folder)),
      layerRule_(std::move(layerRule)) {}

std::filesystem::path CEmblemLayerDownloads::BackgroundFile(const std::filesystem::path& folder,
                                                            int id) {
    return LayerFile(folder / "GMb", "%02d.png", id);
}

std::vector<std::filesystem::path>
CEmblemLayerDownloads::ForegroundFiles(const std::filesystem::path& folder, int id) {
    return {LayerFile(folder / "GM", "%d.png", id), LayerFile(folder / "GM", "%da.png", id),
            LayerFile(folder / "GM", "%db.png", id)};
}

bool CEmblemLayerDownloads::HasBackground(const std::filesystem::path& folder, int id) {
    std::error_code error;
    // A check that fails counts as not held, so the part is fetched.
    return std::filesystem::is_regular_file(BackgroundFile(folder, id), error);
}

bool CEmblemLayerDownloads::HasForeground(const std::filesystem::path& folder, int id) {
    std::error_code error;
    return std::filesystem::is_regular_file(ForegroundFiles(folder, id).front(), error);
}

bool CEmblemLayerDownloads::IsAcceptableLayer(std::string_view bytes) {
    // Size and signature are checked before any decoding.
    if (bytes.size() > kMaxLayerBytes || !bytes.starts_with(kPngSignature)) {
        return false;
    }
    const auto picture = CPngCodec::Decode(bytes);
    return picture && picture->Width() <= kMaxLayerSide && picture->Height() <= kMaxLayerSide;
}

std::vector<int> CEmblemLayerDownloads::Wanted(EPart part, const std::vector<int>& ids,
                                               TimeSec now) const {
    // The set drops duplicates and sorts the ids, as the binary_search in DownloadParts needs.
    std::set<int> wanted;
    for (const int id : ids) {
        if (id <= 0) {
            continue;
        }
        const bool held =
            part == EPart::Background ? HasBackground(folder_, id) : HasForeground(folder_, id);
        const auto failed = failed_.find({part, id});
        // A failure at 1000 rests the part until 4600. A failure time later than now, as after the
        // clock is set back, does not rest it.
        const bool resting = failed != failed_.end() && now - failed->second < kRetrySeconds &&
                             now >= failed->second;
        if (!held && !resting) {
            wanted.insert(id);
        }
    }
    return {wanted.begin(), wanted.end()};
}

void CEmblemLayerDownloads::Download(const std::vector<int>& backgroundIds,
                                     const std::vector<int>& foregroundIds, TimeSec now) {
    if (folder_.empty()) {
        return;
    }
    DownloadParts(EPart::Background, Wanted(EPart::Background, backgroundIds, now), now);
    DownloadParts(EPart::Foreground, Wanted(EPart::Foreground, foregroundIds, now), now);
}

void CEmblemLayerDownloads::DownloadParts(EPart part, const std::vector<int>& ids, TimeSec now) {
    // 450 ids give requests for 200, 200 and 50.
    for (std::size_t first = 0; first < ids.size(); first += kMaxIdsPerRequest) {
        const std::vector<int> chunk(ids.begin() + static_cast<std::ptrdiff_t>(first),
                                     ids.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                       ids.size(), first + kMaxIdsPerRequest)));
        std::u16string text;
        const std::string url = part == EPart::Background ? endpoints_.V2EmblemBackgrounds(chunk)
                                                          : endpoints_.V2EmblemForegrounds(chunk);
        const int result = fetcher_.Fetch({url, doclimit::kV2EmblemLayers}, text);
        // A failed fetch or an unreadable document leaves every id of the chunk to be marked
        // failed below.
        const auto parts = IsFetchSuccess(result, text)
                               ? CV2EmblemLayersReader::ReadDocument(ToUtf8(text))
                               : std::nullopt;
        std::set<int> stored;
        if (parts) {
            for (const CEmblemPartLayers& found : *parts) {
                const bool asked = std::binary_search(chunk.begin(), chunk.end(), found.id);
                // Parts that were not asked for are ignored, and an id repeated in the reply is
                // stored once.
                if (asked && !stored.contains(found.id) &&
                    StorePart(part, found.id, found.layers)) {
                    stored.insert(found.id);
                }
            }
        }
        for (const int id : chunk) {
            if (!stored.contains(id)) {
                failed_[{part, id}] = now;
            }
        }
    }
}

std::string CEmblemLayerDownloads::FetchLayer(const std::string& address) {
    std::string bytes;
    // The address comes from the service's document: never a blind request
    // to wherever it points.
    if (!layerRule_.Allows(address) ||
        !IsFetchSuccess(fetcher_.FetchBytes({address, kMaxLayerBytes}, bytes), bytes) ||
        !IsAcceptableLayer(bytes)) {
        return {};
    }
    return bytes;
}

bool CEmblemLayerDownloads::StorePart(EPart part, int id, const std::vector<std::string>& layers) {
    if (part == EPart::Background) {
        // Only the first listed layer of a background is used.
        if (layers.empty()) {
            return false;
        }
        const std::string bytes = FetchLayer(layers.front());
        return !bytes.empty() && WriteFileAtomically(BackgroundFile(folder_, id), bytes);
    }
    // Layers past the third are not used by the compositor.
    if (layers.size() < kForegroundLayers) {
        return false;
    }
    std::vector<std::string> pictures;
    // All three are fetched before anything is written, so a failed fetch leaves no files.
    for (std::size_t i = 0; i < kForegroundLayers; ++i) {
        pictures.push_back(FetchLayer(layers[i]));
        if (pictures.back().empty()) {
            return false;
        }
    }
    const auto files = ForegroundFiles(folder_, id);
    // The masks first: the whole picture marks the part as complete.
    return WriteFileAtomically(files[1], pictures[1]) &&
           WriteFileAtomically(files[2], pictures[2]) && WriteFileAtomically(files[0], pictures[0]);
}

} // namespace velmora
