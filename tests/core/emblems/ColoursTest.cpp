/*
 * Feeds colour documents, from recorded fixtures or built inline, to ReadColoursDocument and
 * checks both the CGWColor objects it hands its callback and the .color files it leaves in the
 * given folder. Each parsed colour has a file named after its id, padded to at least four digits,
 * which LoadFromFile reads back for a field-by-field comparison. Several tests pin how the reader
 * takes the id from the ten characters before the word name and how material values left unset
 * carry over from the previous entry. ColourFileTest builds a file through SaveToFile, checks its
 * class headers, and checks that every truncated copy loads as damaged.
 */
#include "core/emblems/ArchiveWriter.h"
#include "core/emblems/ColoursDocument.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace velmora {
namespace {

// Collects each colour the reader passes to the callback, in the order given.
std::vector<std::unique_ptr<CGWColor>> ReadAll(std::u16string_view text,
                                               const std::filesystem::path& folder) {
    std::vector<std::unique_ptr<CGWColor>> colours;
    ReadColoursDocument(text, folder, [&](std::unique_ptr<CGWColor> colour) {
        colours.push_back(std::move(colour));
    });
    return colours;
}

// Field by field, so that a field the file layout drops is noticed.
void ExpectSameColour(const CGWColor& a, const CGWColor& b) {
    SCOPED_TRACE("colour " + std::to_string(a.id));
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.baseRed, b.baseRed);
    EXPECT_EQ(a.baseGreen, b.baseGreen);
    EXPECT_EQ(a.baseBlue, b.baseBlue);
    // Iterates a's materials and indexes b's at the same positions, so both must hold as many
    // materials.
    for (std::size_t i = 0; i < a.materials.size(); ++i) {
        const CGWSubColor& x = a.materials[i];
        const CGWSubColor& y = b.materials[i];
        EXPECT_EQ(x.name, y.name) << i;
        EXPECT_EQ(x.id, y.id) << i;
        EXPECT_EQ(std::tie(x.red, x.green, x.blue), std::tie(y.red, y.green, y.blue)) << i;
        EXPECT_EQ(x.brightness, y.brightness) << i;
        EXPECT_EQ(x.hue, y.hue) << i;
        EXPECT_EQ(x.contrast, y.contrast) << i;
        EXPECT_EQ(x.saturation, y.saturation) << i;
        EXPECT_EQ(x.lightness, y.lightness) << i;
    }
}

TEST(ColoursDocumentTest, RecordedDocumentGivesEveryColourAndItsFile) {
    const auto folder = test::MakeTempDir("colours");
    const auto colours = ReadAll(CUtf8Decoder::Decode(test::ReadFixture("colors-01.json")), folder);
    // The recorded fixture holds 416 entries; the ids and names below are those of its first two.
    ASSERT_EQ(colours.size(), 416u);

    const CGWColor& first = *colours[0];
    EXPECT_EQ(first.id, 668);
    EXPECT_EQ(first.name, u"Pink Ice");
    EXPECT_EQ(first.baseRed, 128);
    EXPECT_EQ(first.baseGreen, 26);
    EXPECT_EQ(first.baseBlue, 26);
    const CGWSubColor& cloth = first.materials[0];
    EXPECT_EQ(cloth.name, u"cloth");
    EXPECT_EQ(cloth.id, 668);
    EXPECT_EQ(cloth.brightness, 50);
    EXPECT_EQ(cloth.hue, 8);
    EXPECT_FLOAT_EQ(cloth.contrast, 1.36719f);
    EXPECT_FLOAT_EQ(cloth.saturation, 0.351563f);
    EXPECT_EQ(cloth.red, 216);
    EXPECT_EQ(cloth.green, 172);
    EXPECT_EQ(cloth.blue, 164);
    EXPECT_EQ(first.materials[2].name, u"metal");
    EXPECT_EQ(first.materials[2].red, 211);
    // The packed dye uses the first material's (cloth's) red, green and blue as low, middle and
    // high byte.
    EXPECT_EQ(first.PackedDyeColour(), 216u + 172u * 256u + 164u * 65536u);
    EXPECT_EQ(colours[1]->id, 657);
    EXPECT_EQ(colours[1]->name, u"Pastel Pink");

    // Each colour reloads from its own file with equal fields, so any field the writer leaves out
    // shows up here.
    for (const auto& colour : colours) {
        CGWColor back;
        back.id = colour->id;
        ASSERT_EQ(back.LoadFromFile(folder), CGWColor::kLoaded) << colour->id;
        ExpectSameColour(back, *colour);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "0668.color"));
}

TEST(ColoursDocumentTest, IdsComeFromTheTenCharactersBeforeName) {
    const auto folder = test::MakeTempDir("colour-ids");
    // Laid out over lines, the ten characters are white space and a brace:
    // every id reads as 0, and all land in 0000.color.
    const auto spaced = ReadAll(CUtf8Decoder::Decode(test::ReadFixture("colors-02.json")), folder);
    ASSERT_EQ(spaced.size(), 3u);
    for (const auto& colour : spaced) {
        EXPECT_EQ(colour->id, 0);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "0000.color"));

    const struct {
        std::u16string document;
        std::int32_t id;
        const char* file;
    } cases[] = {
        // The first entry: the ten characters reach into the enclosing member.
        {u"{\"colors\":{\"7\":{\"name\":\"A\",\"base_rgb\":[1,2,3]}}}", 0, "0000.color"},
        {u"{\"colors\":{\"1234\":{\"name\":\"A\",\"base_rgb\":[1,2,3]}}}", 1234, "1234.color"},
        // Longer keys lose their leading digits.
        {u"]}},\"1234567\":{\"name\":\"A\",\"base_rgb\":[1,2,3]}}}", 234567, "234567.color"},
    };
    // In the last case the ten characters before name are 234567 followed by a quote, colon, brace
    // and quote, so the leading 1 is lost and 234567.color is written.
    for (const auto& c : cases) {
        const auto colours = ReadAll(c.document, folder);
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ(colours[0]->id, c.id);
        EXPECT_TRUE(std::filesystem::exists(folder / c.file)) << c.file;
    }
}

TEST(ColoursDocumentTest, MaterialValuesCarryOverWhenAKeyIsMissing) {
    const std::u16string document =
        u"{\"colors\":{\"10\":{\"name\":\"One, Two\",\"base_rgb\":[1,2,3],"
        u"\"cloth\":{\"lightness\":1.5,\"rgb\":[10,20,30]},\"leather\":{\"hue\":4},"
        u"\"metal\":{\"rgb\":[7,8,9]}},"
        u"\"11\":{\"name\":\"B\",\"base_rgb\":[4,5,6],"
        u"\"cloth\":{\"hue\":-3},\"leather\":{\"hue\":\"x\"},\"metal\":{\"contrast\":2e-1}}}}";
    // The second entry names every material but sets only some keys; every key it leaves out keeps
    // the first entry's value.
    const auto colours = ReadAll(document, test::MakeTempDir("colour-carry"));
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0]->name, u"One"); // cut at the comma
    EXPECT_FLOAT_EQ(colours[1]->materials[0].lightness, 1.5f);
    EXPECT_EQ(colours[1]->materials[0].red, 10);
    EXPECT_EQ(colours[1]->materials[0].hue, -3);
    EXPECT_EQ(colours[1]->materials[1].hue, 0); // not a number
    EXPECT_EQ(colours[1]->materials[2].red, 7);
    EXPECT_FLOAT_EQ(colours[1]->materials[2].contrast, 0.2f);
    // Material ids follow their own colour's id, 11, and the base colour is read anew for each
    // entry.
    EXPECT_EQ(colours[1]->materials[0].id, 11);
    EXPECT_EQ(colours[1]->baseBlue, 6);
}

TEST(ColoursDocumentTest, DocumentsWithoutEntriesGiveNothing) {
    const std::vector<std::u16string> texts = {
        std::u16string(), std::u16string(u"{\"error\":1}"),
        // The service's recorded error answers without the word the reader
        // looks for.
        CUtf8Decoder::Decode(test::ReadFixture("error-match_details-01.json")),
        CUtf8Decoder::Decode(test::ReadFixture("error-notfound-01.html"))};
    for (const std::u16string& text : texts) {
        SCOPED_TRACE(ToUtf8(text.substr(0, 40)));
        const auto folder = test::MakeTempDir("colour-none");
        EXPECT_TRUE(ReadAll(text, folder).empty());
        // A document that yields no colour must also leave the folder without any file.
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    // Answers that merely hold the word "name" still give one colour of
    // nothing today; refusing answers that are no colour document at all is
    // a separate mend.
    std::vector<std::u16string> named = {std::u16string(u"name"),
                                         std::u16string(u"{\"colors\":{\"1\":{\"name\":")};
    for (const char* name : {"error-world_names-01.json", "error-guild_details-01.json",
                             "error-guild_details-02.json"}) {
        named.push_back(CUtf8Decoder::Decode(test::ReadFixture(name)));
    }
    for (const std::u16string& text : named) {
        SCOPED_TRACE(ToUtf8(text.substr(0, 40)));
        EXPECT_LE(ReadAll(text, test::MakeTempDir("colour-named")).size(), 1u);
    }
}

TEST(ColourFileTest, LayoutAndDamagedFiles) {
    const auto folder = test::MakeTempDir("colour-file");
    CGWColor colour;
    colour.id = 7;
    colour.name = u"Abyss";
    colour.baseRed = 1;
    for (int i = 0; i < 3; ++i) {
        colour.materials[static_cast<std::size_t>(i)].red = 100 + i;
        colour.materials[static_cast<std::size_t>(i)].lightness = 0.5f * static_cast<float>(i);
    }
    // Saved as 0007.color, with the id padded to four digits.
    colour.SaveToFile(folder);
    const auto bytes = ReadFileBytes(folder / "0007.color", 1 << 16);
    ASSERT_TRUE(bytes);
    // The second and third material refer back to class 2.
    EXPECT_EQ(bytes->substr(0, 14), std::string("\xFF\xFF\x01\x00\x08\x00"
                                                "CGWColor",
                                                14));
    EXPECT_NE(bytes->find(std::string("\xFF\xFF\x01\x00\x0B\x00"
                                      "CGWSubColor",
                                      17)),
              std::string::npos);
    std::size_t indexes = 0;
    // Searching again from at + 1 also counts overlapping matches, so the count covers every
    // occurrence of the pair.
    for (std::size_t at = bytes->find("\x02\x80"); at != std::string::npos;
         at = bytes->find("\x02\x80", at + 1)) {
        ++indexes;
    }
    EXPECT_EQ(indexes, 2u);

    CGWColor missing;
    missing.id = 8;
    // No 0008.color exists, so the load reports kCannotOpen, and the packed dye of the unloaded
    // colour stays 0.
    EXPECT_EQ(missing.LoadFromFile(folder), CGWColor::kCannotOpen);
    EXPECT_EQ(missing.PackedDyeColour(), 0u);

    // Every proper prefix, from the empty file to one byte short, must load as kDamaged, so no
    // truncated file passes as a full colour.
    for (std::size_t length = 0; length < bytes->size(); ++length) {
        ASSERT_TRUE(WriteFileAtomically(folder / "0007.color", bytes->substr(0, length)));
        CGWColor cut;
        cut.id = 7;
        EXPECT_EQ(cut.LoadFromFile(folder), CGWColor::kDamaged) << length;
    }
}

} // namespace
} // namespace velmora
