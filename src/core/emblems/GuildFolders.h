#pragma once

#include <filesystem>

namespace velmora {

// Where the guild records, emblem pictures, dye colour files and the shipped
// emblem layers ("GM", "GMb") are, and where the game's own layers go when
// they are downloaded (empty: none are).
struct CGuildFolders {
    std::filesystem::path guilds = "./Guilds";
    std::filesystem::path emblems = "./Emblems";
    std::filesystem::path colours = "./Colors";
    std::filesystem::path layers = ".";
    std::filesystem::path downloadedLayers;

    // The downloaded layers are kept below the emblem pictures.
    static std::filesystem::path DownloadedLayersOf(const std::filesystem::path& emblems) {
        return emblems / "Layers";
    }
};

} // namespace velmora
