#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// Turns the bytes of a document into UTF-16 text, chunk by chunk. A sequence
// cut by a chunk boundary is carried into the next chunk. Malformed input
// (stray continuation bytes, overlong forms, surrogates, values above
// U+10FFFF, cut sequences) becomes U+FFFD. A zero byte ends the decoding of
// the chunk it stands in, as documents never carry one.
class CUtf8Decoder {
public:
    void Feed(const char* data, std::size_t size, std::u16string& out);
    void Feed(std::string_view bytes, std::u16string& out) {
        Feed(bytes.data(), bytes.size(), out);
    }
    // Ends the text: a sequence still open becomes U+FFFD.
    void Finish(std::u16string& out);

    // Decodes one complete buffer.
    static std::u16string Decode(std::string_view bytes);

private:
    static char16_t* Emit(char32_t codePoint, char16_t* write);

    int needed_ = 0;
    char32_t codePoint_ = 0;
    unsigned char lower_ = 0x80;
    unsigned char upper_ = 0xBF;
};

} // namespace velmora
