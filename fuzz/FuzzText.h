#pragma once

#include "core/text/Utf8Decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace velmora::fuzz {

// The input as the fetcher would hand it over: decoded from UTF-8.
inline std::u16string DecodedText(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::u16string text = CUtf8Decoder::Decode(bytes);
    if (text.size() > size) {
        std::abort(); // never more code units than bytes
    }
    return text;
}

// Stops the run with a crash the fuzzer reports when a property does not hold.
inline void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace velmora::fuzz
