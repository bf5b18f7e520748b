// Cache files as the disk may hold them: guild records and colour files read
// from arbitrary bytes.
#include "FuzzText.h"

#include "core/emblems/GWColor.h"
#include "core/emblems/Guild.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::fuzz::Require;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    velmora::CGuild guild;
    const int guildResult = guild.LoadFromBytes(bytes);
    Require(guildResult >= velmora::CGuild::kLoaded && guildResult <= velmora::CGuild::kNoName);
    // Every string read comes out of the bytes: two bytes per code unit.
    Require(guild.id.size() + guild.tag.size() + guild.name.size() + guild.flags.size() <=
            size / 2);

    velmora::CGWColor colour;
    const int colourResult = colour.LoadFromBytes(bytes);
    Require(colourResult == velmora::CGWColor::kLoaded ||
            colourResult == velmora::CGWColor::kDamaged);
    colour.PackedDyeColour();
    return 0;
}
