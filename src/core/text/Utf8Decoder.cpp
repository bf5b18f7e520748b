/*
 * Decodes UTF-8 into UTF-16. The decoder keeps the state of a sequence still open between calls,
 * so Feed can be called chunk after chunk: the bytes still needed, the bits gathered so far, and
 * the allowed range of the next byte. Feed writes straight into space reserved at the end of out
 * and shrinks it afterwards. Finish must follow the last Feed to turn a sequence left open into
 * U+FFFD, and Decode does both steps for one buffer.
 */
#include "core/text/Utf8Decoder.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora {

namespace {
constexpr char16_t kReplacement = 0xFFFD;
}

char16_t* CUtf8Decoder::Emit(char32_t codePoint, char16_t* write) {
    // Code points from U+10000 up become a surrogate pair: 0x1F600 minus 0x10000 is 0xF600, giving
    // 0xD800 + 0x3D = D83D and 0xDC00 + 0x200 = DE00.
    if (codePoint < 0x10000) {
        *write++ = static_cast<char16_t>(codePoint);
        return write;
    }
    codePoint -= 0x10000;
    *write++ = static_cast<char16_t>(0xD800 + (codePoint >> 10));
    *write++ = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    return write;
}

void CUtf8Decoder::Feed(const char* data, std::size_t size, std::u16string& out) {
    // Every byte gives at most one code unit (four-byte sequences give two), so
    // the text grows by at most size units plus one replacement for a sequence
    // left open by the previous chunk.
    const std::size_t start = out.size();
    out.resize(start + size + 1);
    char16_t* const begin = out.data();
    char16_t* write = begin + start;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    std::size_t i = 0;
    while (i < size) {
        const unsigned char b = bytes[i];
        if (needed_ > 0) {
            if (b >= lower_ && b <= upper_) {
                codePoint_ = (codePoint_ << 6) | (b & 0x3F);
                // Only the first continuation byte may have a narrowed range; after it the range
                // returns to 0x80..0xBF for the rest of the sequence.
                lower_ = 0x80;
                upper_ = 0xBF;
                if (--needed_ == 0) {
                    write = Emit(codePoint_, write);
                }
                ++i;
                continue;
            }
            // The sequence broke off: replace it and read this byte afresh.
            *write++ = kReplacement;
            // The breaking byte is not consumed, so E0 80 80 gives three U+FFFD: one for the cut
            // E0 sequence, then one for each 0x80 read as a stray continuation byte.
            needed_ = 0;
        }
        // A zero byte ends only this chunk. needed_ is already 0 here, so the next Feed starts
        // fresh.
        if (b == 0) {
            break;
        }
        if (b < 0x80) {
            // Plain ASCII run.
            std::size_t j = i;
#if defined(__SSE2__)
            // Sixteen bytes at a time while none is zero or above 0x7F.
            const __m128i zero = _mm_setzero_si128();
            while (size - j >= 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + j));
                // The movemask of the bytes flags any byte with its top bit set, and the
                // comparison with zero flags zero bytes; either one sends the block to the byte
                // loop.
                const int high = _mm_movemask_epi8(v);
                const int zeros = _mm_movemask_epi8(_mm_cmpeq_epi8(v, zero));
                if ((high | zeros) != 0) {
                    break;
                }
                // Interleaving with zero widens each byte to a 16-bit unit in x86 little-endian
                // order: sixteen units for sixteen bytes, within the room reserved above.
                _mm_storeu_si128(reinterpret_cast<__m128i*>(write), _mm_unpacklo_epi8(v, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(write + 8), _mm_unpackhi_epi8(v, zero));
                write += 16;
                j += 16;
            }
#endif
            while (j < size && bytes[j] != 0 && bytes[j] < 0x80) {
                *write++ = static_cast<char16_t>(bytes[j]);
                ++j;
            }
            i = j;
            continue;
        }
        ++i;
        lower_ = 0x80;
        upper_ = 0xBF;
        // Lead bytes C0 and C1 could only give overlong two-byte forms, and F5..FF could only give
        // values above U+10FFFF. They fall to the replacement below, together with stray
        // continuation bytes.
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
            *write++ = kReplacement;
        }
    }
    // Cuts the reserved space down to what was actually written.
    out.resize(static_cast<std::size_t>(write - begin));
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
    // Finish after the single Feed turns a sequence cut off at the end of the buffer into one
    // U+FFFD.
    decoder.Feed(bytes, text);
    decoder.Finish(text);
    return text;
}

} // namespace velmora
