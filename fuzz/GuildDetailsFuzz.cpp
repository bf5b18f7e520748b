// The guild details document: the document check, the positional reading,
// and the record written to a cache file's bytes and read back unchanged.
#include "FuzzText.h"

#include "core/emblems/ArchiveReader.h"
#include "core/emblems/ArchiveWriter.h"
#include "core/emblems/Guild.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::fuzz::Require;
    const std::u16string text = velmora::fuzz::DecodedText(data, size);
    velmora::CGuild::IsGuildDetails(text, u"0A1B2C3D-0000-4000-8000-00000000CAFE");
    velmora::CGuild guild;
    guild.ReadDetails(text);
    Require(guild.id.size() <= text.size() && guild.name.size() <= text.size());

    velmora::CArchiveWriter writer;
    guild.Serialize(writer);
    const std::string bytes = writer.Bytes();
    velmora::CArchiveReader reader(bytes);
    velmora::CGuild back;
    Require(back.Serialize(reader));
    Require(back.id == guild.id && back.tag == guild.tag && back.name == guild.name &&
            back.flags == guild.flags && back.foregroundId == guild.foregroundId &&
            back.foregroundSecondaryColourId == guild.foregroundSecondaryColourId);
    return 0;
}
