#pragma once

#include <string>

namespace velmora {

// The program's name and version as the windows show them.
struct CProductTexts {
    std::u16string productName = u"Velmora";
    std::u16string companyName = u"Lumenfold";
    std::u16string internalName = u"Velmora";
    std::u16string productVersion = u"1.7.4.0";
    std::u16string legalCopyright;
    std::u16string comments;
    int major = 1;
    int minor = 7;
    int build = 4;
    // Shown when the comments are empty: "Mmm d yyyy hh:mm:ss".
    std::u16string buildDateTime;

    // "%s  Ver. %d.%d.%d" (two spaces before "Ver.").
    std::u16string VersionLine() const {
        std::string numbers = "  Ver. " + std::to_string(major) + "." + std::to_string(minor) +
                              "." + std::to_string(build);
        return productName + std::u16string(numbers.begin(), numbers.end());
    }
};

} // namespace velmora
