#include "core/text/Utf8Decoder.h"

namespace velmora {

namespace {
constexpr char16_t kReplacement = 0xFFFD;
}

void CUtf8Decoder::Emit(char32_t codePoint, std::u16string& out) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

void CUtf8Decoder::Feed(const char* data, std::size_t size, std::u16string& out) {
    out.reserve(out.size() + size);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    std::size_t i = 0;
    while (i < size) {
        const unsigned char b = bytes[i];
        if (needed_ > 0) {
            if (b >= lower_ && b <= upper_) {
                codePoint_ = (codePoint_ << 6) | (b & 0x3F);
                lower_ = 0x80;
                upper_ = 0xBF;
                if (--needed_ == 0) {
                    Emit(codePoint_, out);
                }
                ++i;
                continue;
            }
            // The sequence broke off: replace it and read this byte afresh.
            out.push_back(kReplacement);
            needed_ = 0;
        }
        if (b == 0) {
            return;
        }
        if (b < 0x80) {
            // Plain ASCII run.
            std::size_t j = i;
            while (j < size && bytes[j] != 0 && bytes[j] < 0x80) {
                out.push_back(static_cast<char16_t>(bytes[j]));
                ++j;
            }
            i = j;
            continue;
        }
        ++i;
        lower_ = 0x80;
        upper_ = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            needed_ = 1;
            codePoint_ = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            needed_ = 2;
            codePoint_ = b & 0x0F;
            if (b == 0xE0) {
                lower_ = 0xA0; // no overlong forms
            } else if (b == 0xED) {
                upper_ = 0x9F; // no surrogates
            }
        } else if (b >= 0xF0 && b <= 0xF4) {
            needed_ = 3;
            codePoint_ = b & 0x07;
            if (b == 0xF0) {
                lower_ = 0x90;
            } else if (b == 0xF4) {
                upper_ = 0x8F; // nothing above U+10FFFF
            }
        } else {
            out.push_back(kReplacement);
        }
    }
}

void CUtf8Decoder::Finish(std::u16string& out) {
    if (needed_ > 0) {
        out.push_back(kReplacement);
        needed_ = 0;
    }
}

std::u16string CUtf8Decoder::Decode(std::string_view bytes) {
    std::u16string text;
    CUtf8Decoder decoder;
    decoder.Feed(bytes, text);
    decoder.Finish(text);
    return text;
}

} // namespace velmora
