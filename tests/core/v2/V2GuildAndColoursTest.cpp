/*
 * Tests the readers that turn recorded JSON documents into guild records, emblem layer lists and
 * dye colour files. Guild tests call CV2GuildReader::Read with a document, an expected id (empty
 * accepts any) and a CGuild. They then check either the copied fields or that a rejected document
 * left the record as it was. Layer and colour tests compare the readers' output with the same
 * fixture parsed separately by nlohmann::json. Colour tests write .color files into a fresh
 * temporary folder, load them back through CGWColor::LoadFromFile and inspect both the loaded
 * values and the raw bytes.
 */
#include "core/emblems/Guild.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/v2/V2ColoursReader.h"
#include "core/v2/V2EmblemLayersReader.h"
#include "core/v2/V2GuildReader.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora::test {
namespace {

using EResult = CV2GuildReader::EResult;

// A recorded document without the one-element array some recorders kept.
nlohmann::json Unwrapped(const std::string& text) {
    auto json = nlohmann::json::parse(text);
    // A one-element array yields its first element and any other document is returned as parsed,
    // so the field checks below work on both recorded shapes.
    return json.is_array() ? json.at(0) : json;
}

TEST(V2GuildReader, RecordedGuildsReadFieldForField) {
    for (const char* name : {"guild-01.json", "guild-02.json", "guild-04.json"}) {
        SCOPED_TRACE(name);
        const std::string text = ReadV2Fixture(name);
        const auto want = Unwrapped(text);
        CGuild guild;
        // Set before reading and checked at the end: a successful read must leave lastUpdate
        // untouched.
        guild.lastUpdate = 1234;
        // An empty expected id accepts whatever id the document holds.
        ASSERT_EQ(CV2GuildReader::Read(text, u"", guild), EResult::kRead);
        EXPECT_EQ(ToUtf8(guild.id), want.at("id").get<std::string>());
        EXPECT_EQ(ToUtf8(guild.name), want.at("name").get<std::string>());
        EXPECT_EQ(ToUtf8(guild.tag), want.at("tag").get<std::string>());
        const auto& emblem = want.at("emblem");
        EXPECT_EQ(guild.backgroundId, emblem.at("background").at("id").get<int>());
        // Only the first background colour is kept, while the foreground keeps two.
        EXPECT_EQ(guild.backgroundColourId, emblem.at("background").at("colors").at(0).get<int>());
        EXPECT_EQ(guild.foregroundId, emblem.at("foreground").at("id").get<int>());
        EXPECT_EQ(guild.foregroundPrimaryColourId,
                  emblem.at("foreground").at("colors").at(0).get<int>());
        EXPECT_EQ(guild.foregroundSecondaryColourId,
                  emblem.at("foreground").at("colors").at(1).get<int>());
        // The flags as the original service's flags array read without its
        // brackets and outer quotes.
        std::string flags;
        for (const auto& flag : emblem.at("flags")) {
            // For example ["A","B"] gives A","B, and an empty flags array gives an empty string.
            flags += (flags.empty() ? "" : "\",\"") + flag.get<std::string>();
        }
        EXPECT_EQ(ToUtf8(guild.flags), flags);
        EXPECT_EQ(guild.lastUpdate, 1234);
    }
}

TEST(V2GuildReader, FlagsKeepTheWordsTheCompositorLooksFor) {
    CGuild guild;
    ASSERT_EQ(CV2GuildReader::Read(ReadV2Fixture("guild-01.json"), u"", guild), EResult::kRead);
    // The same record is reused, so the second read must replace the earlier flags with an empty
    // string rather than keep them.
    EXPECT_EQ(guild.flags, u"FlipBackgroundHorizontal\",\"FlipForegroundHorizontal");
    ASSERT_EQ(CV2GuildReader::Read(ReadV2Fixture("guild-04.json"), u"", guild), EResult::kRead);
    EXPECT_EQ(guild.flags, u"");
}

TEST(V2GuildReader, AGuildWithoutEmblemHasNoLayers) {
    CGuild guild;
    // Left from an earlier reading: the new record has no emblem at all.
    ASSERT_EQ(CV2GuildReader::Read(ReadV2Fixture("guild-01.json"), u"", guild), EResult::kRead);
    // The id passed here has to match guild-03's own id for the read to give kRead.
    ASSERT_EQ(CV2GuildReader::Read(ReadV2Fixture("guild-03.json"),
                                   u"12345678-90AB-CDEF-FEDC-BA0987654321", guild),
              EResult::kRead);
    EXPECT_EQ(guild.name, u"abc");
    EXPECT_EQ(guild.tag, u"ABC");
    // Each emblem field must come back as zero, not as the value guild-01 left behind.
    EXPECT_EQ(guild.backgroundId, 0);
    EXPECT_EQ(guild.foregroundId, 0);
    EXPECT_EQ(guild.backgroundColourId, 0);
    EXPECT_EQ(guild.foregroundPrimaryColourId, 0);
    EXPECT_EQ(guild.foregroundSecondaryColourId, 0);
    EXPECT_EQ(guild.flags, u"");
    // "emblem": null is the same.
    ASSERT_EQ(
        CV2GuildReader::Read(R"({"id":"AB","name":"n","tag":"t","emblem":null})", u"AB", guild),
        EResult::kRead);
    EXPECT_EQ(guild.foregroundId, 0);
}

TEST(V2GuildReader, TheIdMustBeTheOneAskedFor) {
    const std::string text = ReadV2Fixture("guild-01.json");
    CGuild guild;
    guild.name = u"Kept";
    // An id differing only in its last digit gives kOtherGuild, a result distinct from kNotAGuild.
    EXPECT_EQ(CV2GuildReader::Read(text, u"11111111-2222-3333-4444-555555555556", guild),
              EResult::kOtherGuild);
    // The rejected read changes nothing: the name stays Kept and the id stays empty.
    EXPECT_EQ(guild.name, u"Kept");
    EXPECT_EQ(guild.id, u"");
    // Hexadecimal ids name the same guild in either case; the record keeps
    // the id asked for, which names its files.
    EXPECT_EQ(CV2GuildReader::Read(ReadV2Fixture("guild-04.json"),
                                   u"123e4567-e89b-12d3-a456-426614174000", guild),
              EResult::kRead);
    EXPECT_EQ(guild.id, u"123e4567-e89b-12d3-a456-426614174000");
    EXPECT_EQ(guild.name, u"Wir wuenschen einen guten");
}

TEST(V2GuildReader, DamagedDocumentsLeaveTheRecordAlone) {
    const std::string good = ReadV2Fixture("guild-01.json");
    // Cases: empty and cut text, a non-JSON page, a two-guild array (only a one-element array is
    // unwrapped), a missing tag, an empty id, wrong value types, flags as a string or as numbers,
    // a negative background id, an array emblem and a 600-character name.
    const std::vector<std::string> damaged = {
        "",
        good.substr(0, good.size() / 2),
        R"({"text":"no such id"})",
        R"(<html><body>Not found</body></html>)",
        "[" + good + "," + good + "]",
        R"({"id":"AB","name":"n"})",
        R"({"id":"","name":"n","tag":"t"})",
        R"({"id":"AB","name":7,"tag":"t"})",
        R"({"id":"AB","name":"n","tag":"t","emblem":{"background":{"id":"1"}}})",
        R"({"id":"AB","name":"n","tag":"t","emblem":{"background":{"colors":[1]}}})",
        R"({"id":"AB","name":"n","tag":"t","emblem":{"foreground":{"id":1,"colors":["x"]}}})",
        R"({"id":"AB","name":"n","tag":"t","emblem":{"flags":"FlipBackgroundVertical"}})",
        R"({"id":"AB","name":"n","tag":"t","emblem":{"flags":[1]}})",
        R"({"id":"AB","name":"n","tag":"t","emblem":{"background":{"id":-3,"colors":[]}}})",
        R"({"id":"AB","name":"n","tag":"t","emblem":[]})",
        std::string(R"({"id":"AB","name":")") + std::string(600, 'x') + R"(","tag":"t"})",
    };
    for (const std::string& text : damaged) {
        CGuild guild;
        guild.name = u"Kept";
        // The expected id is empty here, so each rejection comes from the document's shape rather
        // than from an id mismatch.
        EXPECT_EQ(CV2GuildReader::Read(text, u"", guild), EResult::kNotAGuild) << text;
        EXPECT_EQ(guild.name, u"Kept") << text;
    }
}

TEST(V2GuildReader, MissingColoursAreZeroAndExtraOnesIgnored) {
    CGuild guild;
    // The keys are in a shuffled order, so the reader must not depend on key order. Background
    // colours [3,4] keep 3, and foreground colours [5] give primary 5 and secondary 0.
    ASSERT_EQ(CV2GuildReader::Read(R"({"tag":"t","emblem":{"foreground":{"colors":[5],"id":9},)"
                                   R"("background":{"id":2,"colors":[3,4]}},"name":"n","id":"AB"})",
                                   u"AB", guild),
              EResult::kRead);
    EXPECT_EQ(guild.backgroundId, 2);
    EXPECT_EQ(guild.backgroundColourId, 3);
    EXPECT_EQ(guild.foregroundId, 9);
    EXPECT_EQ(guild.foregroundPrimaryColourId, 5);
    EXPECT_EQ(guild.foregroundSecondaryColourId, 0);
}

TEST(V2EmblemLayersReader, RecordedPartsListTheirLayersInOrder) {
    for (const char* name : {"emblem-backgrounds-01.json", "emblem-foregrounds-01.json",
                             "emblem-foregrounds-02.json"}) {
        SCOPED_TRACE(name);
        const std::string text = ReadV2Fixture(name);
        const auto parts = CV2EmblemLayersReader::ReadDocument(text);
        ASSERT_TRUE(parts);
        const auto want = nlohmann::json::parse(text);
        // There must be one part for each array element, in document order, with the layer strings
        // unchanged.
        ASSERT_EQ(parts->size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ((*parts)[i].id, want[i].at("id").get<int>());
            EXPECT_EQ((*parts)[i].layers, want[i].at("layers").get<std::vector<std::string>>());
        }
    }
}

TEST(V2EmblemLayersReader, DamagedDocumentsGiveNothing) {
    std::string tooMany = "[";
    // Builds an array of 201 parts with ids 1 to 201, which the reader must refuse as a whole.
    for (int id = 1; id <= 201; ++id) {
        tooMany += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) +
                   R"(,"layers":[]})";
    }
    tooMany += "]";
    const std::string good = ReadV2Fixture("emblem-foregrounds-01.json");
    // Cases: a document cut three characters short, a bare object, id 0, missing layers, layers as
    // a string or a number, nine layers in one part, and the 201-part array.
    for (const std::string& text :
         {good.substr(0, good.size() - 3), std::string(R"({"id":1,"layers":[]})"),
          std::string(R"([{"id":0,"layers":["https://a/b.png"]}])"), std::string(R"([{"id":1}])"),
          std::string(R"([{"id":1,"layers":"x"}])"), std::string(R"([{"id":1,"layers":[7]}])"),
          std::string(R"([{"id":1,"layers":["a","b","c","d","e","f","g","h","i"]}])"), tooMany}) {
        EXPECT_FALSE(CV2EmblemLayersReader::ReadDocument(text)) << text.substr(0, 60);
    }
    // An empty array is a valid document with no parts, unlike the damaged ones.
    EXPECT_TRUE(CV2EmblemLayersReader::ReadDocument("[]"));
}

// Reads the colour file back as it is on disk.
CGWColor LoadColour(const std::filesystem::path& folder, int id) {
    CGWColor colour;
    colour.id = id;
    // LoadFromFile is given only the folder, so the id set above picks the file. A failed load is
    // reported, but the colour is still returned so the caller's checks run.
    EXPECT_EQ(colour.LoadFromFile(folder), CGWColor::kLoaded) << id;
    return colour;
}

// Compares one material with its JSON object: rgb and brightness and hue as integers, and
// contrast, saturation and lightness as floats within EXPECT_FLOAT_EQ's few-ULP tolerance.
void ExpectMaterial(const CGWSubColor& got, const nlohmann::json& want, const char* name, int id) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ToUtf8(got.name), name);
    EXPECT_EQ(got.id, id);
    EXPECT_EQ(got.red, want.at("rgb").at(0).get<int>());
    EXPECT_EQ(got.green, want.at("rgb").at(1).get<int>());
    EXPECT_EQ(got.blue, want.at("rgb").at(2).get<int>());
    EXPECT_EQ(got.brightness, want.at("brightness").get<int>());
    EXPECT_EQ(got.hue, want.at("hue").get<int>());
    EXPECT_FLOAT_EQ(got.contrast, want.at("contrast").get<float>());
    EXPECT_FLOAT_EQ(got.saturation, want.at("saturation").get<float>());
    EXPECT_FLOAT_EQ(got.lightness, want.at("lightness").get<float>());
}

TEST(V2ColoursReader, RecordedColoursGiveFilesWithEveryMaterial) {
    for (const char* name : {"colors-01.json", "colors-02.json"}) {
        SCOPED_TRACE(name);
        const auto folder = MakeTempDir("v2-colours");
        const std::string text = ReadV2Fixture(name);
        std::vector<int> handed;
        const auto count = CV2ColoursReader::ReadColoursDocument(
            text, folder, [&](std::unique_ptr<CGWColor> colour) { handed.push_back(colour->id); });
        const auto want = nlohmann::json::parse(text);
        // The return value is the number of colours written, one for each array element.
        ASSERT_EQ(count, static_cast<int>(want.size()));
        ASSERT_EQ(handed.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            const int id = want[i].at("id").get<int>();
            EXPECT_EQ(handed[i], id);
            char file[16];
            // File names pad the id to four digits, so id 2 gives 0002.color.
            std::snprintf(file, sizeof file, "%04d.color", id);
            ASSERT_TRUE(std::filesystem::exists(folder / file)) << file;
            const CGWColor colour = LoadColour(folder, id);
            EXPECT_EQ(ToUtf8(colour.name), want[i].at("name").get<std::string>());
            EXPECT_EQ(colour.baseRed, want[i].at("base_rgb").at(0).get<int>());
            EXPECT_EQ(colour.baseGreen, want[i].at("base_rgb").at(1).get<int>());
            EXPECT_EQ(colour.baseBlue, want[i].at("base_rgb").at(2).get<int>());
            ExpectMaterial(colour.materials[0], want[i].at("cloth"), "cloth", id);
            ExpectMaterial(colour.materials[1], want[i].at("leather"), "leather", id);
            ExpectMaterial(colour.materials[2], want[i].at("metal"), "metal", id);
            // The test requires fur on every colour of these fixtures.
            ASSERT_TRUE(colour.fur.has_value());
            ExpectMaterial(*colour.fur, want[i].at("fur"), "fur", id);
            // Emblems are dyed with the cloth colour.
            const auto& cloth = want[i].at("cloth").at("rgb");
            // Red is the low byte, green is multiplied by 256 and blue by 65536, so rgb [10,20,30]
            // packs to 10 + 5120 + 1966080 = 1971210.
            EXPECT_EQ(colour.PackedDyeColour(), cloth.at(0).get<unsigned>() +
                                                    cloth.at(1).get<unsigned>() * 256u +
                                                    cloth.at(2).get<unsigned>() * 65536u);
        }
    }
}

TEST(V2ColoursReader, ColourWithoutFurKeepsTheOriginalFileLayout) {
    const auto folder = MakeTempDir("v2-colours-nofur");
    // Leather has a hue but no brightness, and no material has the float fields, so the reader
    // must accept missing material fields.
    const std::string text =
        R"([{"id":7,"name":"Abyss","base_rgb":[1,2,3],"cloth":{"rgb":[10,20,30]},)"
        R"("leather":{"rgb":[4,5,6],"hue":9},"metal":{"rgb":[7,8,9]}}])";
    // An empty callback is allowed, and the count of written colours is still returned.
    ASSERT_EQ(CV2ColoursReader::ReadColoursDocument(text, folder, {}), 1);
    // Reads at most 65536 bytes of the file.
    const auto bytes = ReadFileBytes(folder / "0007.color", 1 << 16);
    ASSERT_TRUE(bytes);
    // Schema 1: CGWColor and three materials, as the original service's files.
    EXPECT_EQ(bytes->substr(0, 6), std::string("\xFF\xFF\x01\x00\x08\x00", 6));
    const CGWColor colour = LoadColour(folder, 7);
    EXPECT_FALSE(colour.fur.has_value());
    EXPECT_EQ(colour.materials[1].hue, 9);
    // The missing brightness reads back as 0, while the stored hue 9 is kept.
    EXPECT_EQ(colour.materials[1].brightness, 0);
    EXPECT_EQ(colour.PackedDyeColour(), 10u + 20u * 256u + 30u * 65536u);
}

TEST(V2ColoursReader, FurFileIsSchemaTwoAndCutCopiesAreDamaged) {
    const auto folder = MakeTempDir("v2-colours-fur");
    // colors-01 holds three colours, and the file for id 2 is examined.
    ASSERT_EQ(CV2ColoursReader::ReadColoursDocument(ReadV2Fixture("colors-01.json"), folder, {}),
              3);
    const auto bytes = ReadFileBytes(folder / "0002.color", 1 << 16);
    ASSERT_TRUE(bytes);
    // This header differs from the no-fur file's header only in its third byte.
    EXPECT_EQ(bytes->substr(0, 6), std::string("\xFF\xFF\x02\x00\x08\x00", 6));
    // Three later materials refer back to class 2.
    std::size_t indexes = 0;
    // Counts every occurrence of the two-byte sequence, restarting one byte past each hit so that
    // no occurrence is skipped.
    for (auto at = bytes->find("\x02\x80"); at != std::string::npos;
         at = bytes->find("\x02\x80", at + 1)) {
        ++indexes;
    }
    EXPECT_EQ(indexes, 3u);
    // Every prefix of the file, from zero bytes up to one byte short, must load as kDamaged rather
    // than as a partial colour.
    for (std::size_t length = 0; length < bytes->size(); ++length) {
        ASSERT_TRUE(WriteFileAtomically(folder / "0002.color", bytes->substr(0, length)));
        CGWColor cut;
        cut.id = 2;
        EXPECT_EQ(cut.LoadFromFile(folder), CGWColor::kDamaged) << length;
    }
}

TEST(V2ColoursReader, DamagedDocumentsWriteNoFile) {
    const std::string good = ReadV2Fixture("colors-01.json");
    auto json = nlohmann::json::parse(good);
    // Copies the parsed document and removes one key from its second colour, leaving the other
    // colours valid.
    const auto without = [&](const char* key) {
        auto copy = json;
        copy[1].erase(key);
        return copy.dump();
    };
    auto wrongRgb = json;
    // Gives the third colour a cloth rgb with two values instead of three.
    wrongRgb[2]["cloth"]["rgb"] = {1, 2};
    auto textId = json;
    textId[0]["id"] = "1";
    auto zeroId = json;
    zeroId[0]["id"] = 0;
    for (const std::string& text :
         {good.substr(0, good.size() / 2), std::string(R"({"colors":{}})"),
          std::string("<html></html>"), without("cloth"), without("metal"), without("name"),
          without("base_rgb"), without("id"), wrongRgb.dump(), textId.dump(), zeroId.dump()}) {
        const auto folder = MakeTempDir("v2-colours-bad");
        // The reader returns 0 and the folder stays empty even when the other colours in the
        // document are valid, so one bad colour stops every file from being written.
        EXPECT_FALSE(CV2ColoursReader::ReadColoursDocument(text, folder, {})) << text.substr(0, 80);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
}

} // namespace
} // namespace velmora::test
