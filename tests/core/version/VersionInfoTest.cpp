/*
 * Checks version data reading: strings and fixed-info words from the program's built-in resource
 * for a requested language, the choice of a translation from a resource's list, and reading a
 * hand-built resource whose strings come only from the table of the chosen translation.
 */
#include "core/version/VersionInfo.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using CTranslation = CVersionResource::CTranslation;

TEST(VersionInfo, BuiltInResourceDescribesThisProgram) {
    CVersionInfo info;
    ASSERT_TRUE(info.Read(0x0409));
    EXPECT_EQ(info.GetCompanyName(), u"Lumenfold");
    EXPECT_EQ(info.GetProductName(), u"Velmora");
    EXPECT_EQ(info.GetInternalName(), u"Velmora");
    EXPECT_EQ(info.GetProductVersion(), u"1.7.4.0");
    EXPECT_EQ(info.GetFileVersion(), u"1.7.4.0");
    EXPECT_FALSE(info.GetLegalCopyright().empty());
    EXPECT_EQ(info.fixedInfo[CVersionInfo::kSignature], 0xFEEF04BDu);
    EXPECT_EQ(info.fixedInfo[CVersionInfo::kProductVersionHigh], (1u << 16) | 7u);
    EXPECT_EQ(info.fixedInfo[CVersionInfo::kProductVersionLow], 4u << 16);
    EXPECT_EQ(info.fixedInfo[CVersionInfo::kFileVersionHigh], (1u << 16) | 7u);

    CVersionInfo german;
    ASSERT_TRUE(german.Read(0x0407));
    EXPECT_NE(german.GetFileDescription(), info.GetFileDescription());
    EXPECT_EQ(german.GetProductVersion(), u"1.7.4.0");

    // Clear empties the strings and zeroes the fixed info, including the signature.
    info.Clear();
    EXPECT_TRUE(info.GetProductName().empty());
    EXPECT_EQ(info.fixedInfo[CVersionInfo::kSignature], 0u);
}

TEST(VersionInfo, TranslationChoiceFollowsTheUserLanguage) {
    struct Case {
        std::vector<CTranslation> list;
        std::uint16_t user;
        std::uint16_t expected;
    };
    // Each case pits one kind of match against an earlier entry: exact language, same primary
    // language (the low ten bits, 0x07 for both 0x0407 and 0x0C07), neutral 0x0000, primary
    // neutral 0x0400, any English ahead of a non-English first entry, and otherwise the first
    // entry.
    const Case cases[] = {
        {{{0x0409, 1200}, {0x0407, 1200}}, 0x0407, 0x0407}, // exact language
        {{{0x0409, 1200}, {0x0C07, 1200}}, 0x0407, 0x0C07}, // same primary language
        {{{0x0409, 1200}, {0x0000, 1200}}, 0x040C, 0x0000}, // neutral
        {{{0x0409, 1200}, {0x0400, 1200}}, 0x040C, 0x0400}, // primary neutral
        {{{0x040A, 1200}, {0x0809, 1252}}, 0x040C, 0x0809}, // English
        {{{0x0410, 1200}, {0x0413, 1200}}, 0x040C, 0x0410}, // the first
    };
    for (const Case& c : cases) {
        const auto chosen = CVersionInfo::ChooseTranslation(c.list, c.user);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->language, c.expected) << "user language " << c.user;
    }
    EXPECT_FALSE(CVersionInfo::ChooseTranslation({}, 0x0409).has_value());
}

// Tables are keyed by language and code page in hex, so only 040C04E4 is read, even though 0x0409
// is the requested language. FileVersion is trimmed around each part and joined with dots. A
// three-word fixed-info list leaves the signature at zero.
TEST(VersionInfo, StringsComeFromTheChosenTableOnly) {
    CVersionResource resource;
    resource.present = true;
    resource.fixedInfo = {1, 2, 3}; // not the 13 words of a fixed record
    resource.translations = {{0x040C, 0x04E4}};
    resource.stringTables = {
        {u"040C04E4", {{u"ProductName", u"Velmora FR"}, {u"FileVersion", u" 2 , 0,1, 9 "}}},
        {u"040904B0", {{u"CompanyName", u"Other"}}},
    };
    CVersionInfo info;
    ASSERT_TRUE(info.Read(resource, 0x0409));
    EXPECT_EQ(info.GetProductName(), u"Velmora FR");
    EXPECT_EQ(info.GetFileVersion(), u"2.0.1.9");
    EXPECT_TRUE(info.GetCompanyName().empty());
    EXPECT_EQ(info.fixedInfo[CVersionInfo::kSignature], 0u);

    // A default resource is not present, so reading it fails and clears what the earlier
    // successful read had filled in.
    CVersionResource missing;
    ASSERT_TRUE(info.Read(0x0409));
    EXPECT_FALSE(info.Read(missing, 0x0409));
    EXPECT_TRUE(info.GetProductVersion().empty());
}

} // namespace
} // namespace velmora
