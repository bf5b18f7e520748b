#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// The version information compiled into the program: the fixed words and one
// string table per translation, the way a version resource lays them out.
struct CVersionResource {
    struct CTranslation {
        std::uint16_t language = 0;
        std::uint16_t codePage = 0;
    };
    // One string table, named by language and code page as eight upper-case
    // hexadecimal digits ("040904B0").
    struct CStringTable {
        std::u16string name;
        std::vector<std::pair<std::u16string, std::u16string>> values;
    };

    bool present = false;
    std::vector<std::uint32_t> fixedInfo; // 13 words when well formed
    std::vector<CTranslation> translations;
    std::vector<CStringTable> stringTables;
};

// The program's own version resource, generated at build time.
const CVersionResource& BuiltInVersionResource();

} // namespace velmora
