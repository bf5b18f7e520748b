// The colours document: the document check, the reader, and every colour it
// yields written to a colour file's bytes and read back unchanged.
#include "FuzzText.h"

#include "core/emblems/ArchiveReader.h"
#include "core/emblems/ArchiveWriter.h"
#include "core/emblems/ColoursDocument.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::fuzz::Require;
    const std::u16string text = velmora::fuzz::DecodedText(data, size);
    velmora::IsColoursDocument(text);
    velmora::ReadColours(text, [](std::unique_ptr<velmora::CGWColor> colour) {
        velmora::CArchiveWriter writer;
        colour->Serialize(writer);
        const std::string bytes = writer.Bytes();
        velmora::CArchiveReader reader(bytes);
        velmora::CGWColor back;
        Require(back.Serialize(reader));
        Require(back.id == colour->id && back.name == colour->name &&
                back.baseRed == colour->baseRed && back.baseBlue == colour->baseBlue &&
                back.PackedDyeColour() == colour->PackedDyeColour());
    });
    return 0;
}
