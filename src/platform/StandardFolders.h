#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// The folders Velmora's defaults build on, from the platform's standard places.
class CStandardFolders {
public:
    // The shared data folder: the user's application data place followed by
    // "Lumenfold" and the internal name; emblems, guilds and colours go below it.
    static std::u16string SharedDataFolder(std::u16string_view internalName);
    // The user's documents folder: the default place of the match logs.
    static std::u16string DocumentsFolder();
    // The folder of the running program (data files and sounds beside it).
    // Needs the application object.
    static std::filesystem::path ProgramFolder();
};

} // namespace velmora
