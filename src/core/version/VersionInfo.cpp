/*
 * Fills CVersionInfo from a CVersionResource. It copies the fixed words, picks one translation,
 * finds the string table named after it and reads twelve string values from that table.
 * ChooseTranslation tries the user's language, then 0, then 9, each first exactly and then by low
 * byte, and falls back to the first translation. Read clears everything first, so no earlier
 * values survive a new read; without a matching table every string stays empty.
 */
#include "core/version/VersionInfo.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

namespace {

using CTranslation = CVersionResource::CTranslation;

// Returns the first translation whose language equals the id exactly.
const CTranslation* FindLanguage(std::span<const CTranslation> list, std::uint16_t language) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const CTranslation& pair) {
        return pair.language == language;
    });
    return found == list.end() ? nullptr : &*found;
}

// Compares only the low eight bits: 0x0809 and 0x0409 both give 0x09, so they match.
const CTranslation* FindPrimary(std::span<const CTranslation> list, std::uint16_t language) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const CTranslation& pair) {
        return (pair.language & 0xFF) == (language & 0xFF);
    });
    return found == list.end() ? nullptr : &*found;
}

// The exact language first, then any translation of the same primary language.
const CTranslation* FindLanguageOrPrimary(std::span<const CTranslation> list,
                                          std::uint16_t language) {
    if (const CTranslation* exact = FindLanguage(list, language)) {
        return exact;
    }
    return FindPrimary(list, language);
}

// Prints four upper-case hex digits each for language and code page: 0x0409 and 0x04B0 give
// "040904B0". Both values are 16-bit, so the text is always 8 characters, and those 8 are widened
// to UTF-16.
std::u16string TableName(const CTranslation& translation) {
    char name[16];
    std::snprintf(name, sizeof name, "%04X%04X", static_cast<unsigned>(translation.language),
                  static_cast<unsigned>(translation.codePage));
    return std::u16string(name, name + 8);
}

const CVersionResource::CStringTable* FindTable(const CVersionResource& resource,
                                                const std::u16string& name) {
    // Returns the first table with exactly this name. The comparison is case-sensitive, so a table
    // named "040904b0" would not match.
    for (const auto& table : resource.stringTables) {
        if (table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

std::u16string QueryValue(const CVersionResource::CStringTable* table, std::u16string_view key) {
    // A null table or a missing key gives an empty string, never a failure.
    if (table == nullptr) {
        return {};
    }
    for (const auto& [name, value] : table->values) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

// "1, 7, 4, 0" -> "1.7.4.0".
std::u16string DottedVersion(std::u16string text) {
    std::replace(text.begin(), text.end(), u',', u'.');
    // Every space is removed, not only the ones after commas.
    std::erase(text, u' ');
    return text;
}

} // namespace

std::optional<CTranslation> CVersionInfo::ChooseTranslation(std::span<const CTranslation> list,
                                                            std::uint16_t userLanguage) {
    // An empty list has nothing to fall back on; a non-empty list always yields a translation.
    if (list.empty()) {
        return std::nullopt;
    }
    // The user's language, then language neutral, then English, then the first.
    for (const std::uint16_t language :
         {userLanguage, static_cast<std::uint16_t>(0), static_cast<std::uint16_t>(9)}) {
        if (const CTranslation* found = FindLanguageOrPrimary(list, language)) {
            return *found;
        }
    }
    return list.front();
}

bool CVersionInfo::Read(std::uint16_t userLanguage) {
    return Read(BuiltInVersionResource(), userLanguage);
}

bool CVersionInfo::Read(const CVersionResource& resource, std::uint16_t userLanguage) {
    Clear();
    if (!resource.present) {
        return false;
    }
    // The fixed words are copied only when the resource has exactly kFixedWordCount of them;
    // otherwise they stay zero from Clear.
    if (resource.fixedInfo.size() == fixedInfo.size()) {
        std::copy(resource.fixedInfo.begin(), resource.fixedInfo.end(), fixedInfo.begin());
    }
    const auto translation = ChooseTranslation(resource.translations, userLanguage);
    // Without a translation or a matching table, table is null. Every string then reads empty, yet
    // Read still returns true.
    const CVersionResource::CStringTable* table =
        translation ? FindTable(resource, TableName(*translation)) : nullptr;

    companyName_ = QueryValue(table, u"CompanyName");
    fileDescription_ = QueryValue(table, u"FileDescription");
    // Only the two version strings are rewritten to the dotted form.
    fileVersion_ = DottedVersion(QueryValue(table, u"FileVersion"));
    internalName_ = QueryValue(table, u"InternalName");
    legalCopyright_ = QueryValue(table, u"LegalCopyright");
    originalFileName_ = QueryValue(table, u"OriginalFileName");
    productName_ = QueryValue(table, u"ProductName");
    productVersion_ = DottedVersion(QueryValue(table, u"ProductVersion"));
    comments_ = QueryValue(table, u"Comments");
    legalTrademarks_ = QueryValue(table, u"LegalTrademarks");
    privateBuild_ = QueryValue(table, u"PrivateBuild");
    specialBuild_ = QueryValue(table, u"SpecialBuild");
    return true;
}

void CVersionInfo::Clear() {
    *this = CVersionInfo();
}

} // namespace velmora
