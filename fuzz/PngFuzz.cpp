// PNG decoding of emblem layers and pictures from arbitrary bytes.
#include "FuzzText.h"

#include "core/emblems/PngCodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::fuzz::Require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // An empty result means the bytes were refused, which is an accepted outcome here.
    const auto picture = velmora::CPngCodec::Decode(bytes);
    if (picture) {
        // Any picture that does decode must have both sides between 1 and kMaxSide, whatever its
        // header states.
        Require(picture->Width() > 0 && picture->Width() <= velmora::CPngCodec::kMaxSide);
        Require(picture->Height() > 0 && picture->Height() <= velmora::CPngCodec::kMaxSide);
    }
    return 0;
}
