#pragma once

#include "core/version/VersionResource.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora {

// The program's version information: the fixed words and the string values
// of the translation that suits the user's language.
class CVersionInfo {
public:
    // Positions of the fixed information words.
    enum FixedWord : std::size_t {
        kSignature,
        kStructureVersion,
        kFileVersionHigh,
        kFileVersionLow,
        kProductVersionHigh,
        kProductVersionLow,
        kFlagsMask,
        kFlags,
        kOperatingSystem,
        kFileType,
        kFileSubtype,
        kFileDateHigh,
        kFileDateLow,
        kFixedWordCount
    };

    // Reads the program's own resource; userLanguage is a language id such
    // as 0x0409. False (and an empty record) when there is no resource.
    bool Read(std::uint16_t userLanguage);
    bool Read(const CVersionResource& resource, std::uint16_t userLanguage);
    void Clear();

    // The translation whose strings are read for the user's language.
    static std::optional<CVersionResource::CTranslation>
    ChooseTranslation(std::span<const CVersionResource::CTranslation> translations,
                      std::uint16_t userLanguage);

    std::u16string GetCompanyName() const { return companyName_; }
    std::u16string GetFileDescription() const { return fileDescription_; }
    std::u16string GetFileVersion() const { return fileVersion_; }
    std::u16string GetInternalName() const { return internalName_; }
    std::u16string GetLegalCopyright() const { return legalCopyright_; }
    std::u16string GetOriginalFileName() const { return originalFileName_; }
    std::u16string GetProductName() const { return productName_; }
    std::u16string GetProductVersion() const { return productVersion_; }
    std::u16string GetComments() const { return comments_; }
    std::u16string GetLegalTrademarks() const { return legalTrademarks_; }
    std::u16string GetPrivateBuild() const { return privateBuild_; }
    std::u16string GetSpecialBuild() const { return specialBuild_; }

    // Zero until read.
    std::array<std::uint32_t, kFixedWordCount> fixedInfo{};

private:
    std::u16string companyName_;
    std::u16string fileDescription_;
    std::u16string fileVersion_;
    std::u16string internalName_;
    std::u16string legalCopyright_;
    std::u16string originalFileName_;
    std::u16string productName_;
    std::u16string productVersion_;
    std::u16string comments_;
    std::u16string legalTrademarks_;
    std::u16string privateBuild_;
    std::u16string specialBuild_;
};

} // namespace velmora
