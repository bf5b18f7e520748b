#pragma once

#include <filesystem>

namespace velmora {

// Where the guild records, emblem pictures, dye colour files and the shipped
// emblem layers ("GM", "GMb") are.
struct CGuildFolders {
    std::filesystem::path guilds = "./Guilds";
    std::filesystem::path emblems = "./Emblems";
    std::filesystem::path colours = "./Colors";
    std::filesystem::path layers = ".";
};

} // namespace velmora
