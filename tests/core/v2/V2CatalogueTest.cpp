#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/v2/V2CatalogueCache.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora::test {
namespace {

// A maps document in the service's shape, with hand-picked rectangles.
constexpr const char* kMapsDocument = R"([
  {"id": 38, "name": "Eternal Battlegrounds", "min_level": 80, "max_level": 80,
   "default_floor": 3, "type": "Center", "floors": [3],
   "map_rect": [[-36864, -36864], [36864, 36864]],
   "continent_rect": [[8958, 12798], [12030, 15870]]},
  {"id": 1099, "name": "Red Desert Borderlands", "type": "RedHome",
   "map_rect": [[-30720, -43008], [30720, 43008]],
   "continent_rect": [[9214, 8958], [11774, 12542]]}
])";

TEST(V2ObjectiveCatalogue, RecordedCataloguesReadEntryForEntry) {
    for (const char* name : {"objectives-01.json", "objectives-02.json", "objectives-03.json"}) {
        SCOPED_TRACE(name);
        const std::string text = ReadV2Fixture(name);
        const auto catalogue = CV2ObjectiveCatalogue::ReadDocument(text);
        ASSERT_TRUE(catalogue.has_value());
        const auto json = nlohmann::json::parse(text);
        EXPECT_EQ(catalogue->Size(), json.size());
        for (const auto& want : json) {
            const CV2CatalogueEntry* got = catalogue->Find(want.at("id").get<std::string>());
            ASSERT_NE(got, nullptr) << want.at("id");
            EXPECT_EQ(ToUtf8(got->name), want.at("name").get<std::string>());
            EXPECT_EQ(got->kindWord, want.at("type").get<std::string>());
            EXPECT_EQ(got->mapId, want.at("map_id").get<int>());
            EXPECT_EQ(got->mapType, want.at("map_type").get<std::string>());
            EXPECT_EQ(got->hasCoord, want.contains("coord"));
            if (want.contains("coord")) {
                EXPECT_EQ(got->coordX, want.at("coord")[0].get<double>());
                EXPECT_EQ(got->coordY, want.at("coord")[1].get<double>());
            }
        }
    }
}

TEST(V2ObjectiveCatalogue, CanvasIsTheContinentCoordinateOverEightLessTheCorner) {
    // 38-1 at (10763.6, 13655.8): 1345.45 - 512 and 1706.975 - 1024.
    EXPECT_EQ(CV2ObjectiveCatalogue::CanvasX(10763.6), 833);
    EXPECT_EQ(CV2ObjectiveCatalogue::CanvasY(13655.8), 683);
    EXPECT_EQ(CV2ObjectiveCatalogue::CanvasX(4096), 0);
    EXPECT_EQ(CV2ObjectiveCatalogue::CanvasY(0), -1024);
    EXPECT_EQ(CV2ObjectiveCatalogue::CanvasX(1e300), 0) << "beyond any canvas";
}

TEST(V2ObjectiveCatalogue, DocumentsOfAnotherShapeAreNoCatalogue) {
    const std::string one =
        R"({"id":"38-1","name":"Overlook","type":"Keep","map_id":38,"map_type":"Center"})";
    EXPECT_TRUE(CV2ObjectiveCatalogue::ReadDocument("[" + one + "]").has_value());
    const std::string damaged[] = {
        "",
        one,                                                              // not an array
        "[" + one + "," + one + "]",                                      // the same id twice
        R"([{"id":"38-1","name":"Overlook","type":"Keep","map_id":38}])", // no map type
        R"([{"id":38,"name":"Overlook","type":"Keep","map_id":38,"map_type":"Center"}])",
        R"([{"id":"38-1","name":"Overlook","type":"Keep","map_id":38,"map_type":"Center","coord":[1]}])",
        R"([{"id":"38-1","name":"Overlook","type":"Keep","map_id":38,"map_type":"Center","coord":["a","b"]}])",
        R"([{"id":"","name":"Overlook","type":"Keep","map_id":38,"map_type":"Center"}])",
        ReadV2Fixture("worlds-01.json"),
        ReadV2Fixture("match-01.json"),
    };
    for (const std::string& text : damaged) {
        EXPECT_FALSE(CV2ObjectiveCatalogue::ReadDocument(text).has_value()) << text.substr(0, 80);
    }
}

TEST(V2MapRects, RectanglesReadAndPlaceAMapPositionOnTheContinent) {
    const auto rects = CV2MapRects::ReadDocument(kMapsDocument);
    ASSERT_TRUE(rects.has_value());
    ASSERT_EQ(rects->Maps().size(), 2u);
    const CBattleMapRect* desert = rects->Find(1099);
    ASSERT_NE(desert, nullptr);
    EXPECT_EQ(desert->continentRect.x2, 11774);
    EXPECT_EQ(rects->Find(95), nullptr);
    double x = 0;
    double y = 0;
    // The map's centre is the continent rectangle's centre.
    CV2MapRects::MapToContinent(*desert, 0, 0, x, y);
    EXPECT_DOUBLE_EQ(x, 10494);
    EXPECT_DOUBLE_EQ(y, 10750);
    // The map's top left (y up) is the continent's top left (y down).
    CV2MapRects::MapToContinent(*desert, -30720, 43008, x, y);
    EXPECT_DOUBLE_EQ(x, 9214);
    EXPECT_DOUBLE_EQ(y, 8958);
    // A quarter across and a quarter down: 9214 + 640, 8958 + 896.
    CV2MapRects::MapToContinent(*desert, -15360, 21504, x, y);
    EXPECT_DOUBLE_EQ(x, 9854);
    EXPECT_DOUBLE_EQ(y, 9854);
}

TEST(V2MapRects, DocumentsOfAnotherShapeAreNoRectangles) {
    const std::string good =
        R"({"id":38,"map_rect":[[-1,-1],[1,1]],"continent_rect":[[0,0],[2,2]]})";
    EXPECT_TRUE(CV2MapRects::ReadDocument(good).has_value()) << "a single map";
    const std::string damaged[] = {
        "",
        "[" + good + "," + good + "]",
        R"([{"id":38,"map_rect":[[-1,-1],[1,1]]}])",
        R"([{"id":38,"map_rect":[[1,1],[-1,-1]],"continent_rect":[[0,0],[2,2]]}])",
        R"([{"id":38,"map_rect":[[-1,-1],[1,1],[2,2]],"continent_rect":[[0,0],[2,2]]}])",
        R"([{"id":"38","map_rect":[[-1,-1],[1,1]],"continent_rect":[[0,0],[2,2]]}])",
        ReadV2Fixture("objectives-03.json"),
    };
    for (const std::string& text : damaged) {
        EXPECT_FALSE(CV2MapRects::ReadDocument(text).has_value()) << text.substr(0, 80);
    }
}

CV2CatalogueCache SampleCache() {
    CV2CatalogueCache cache;
    cache.build = 110146;
    cache.language = "de";
    cache.objectives = *CV2ObjectiveCatalogue::ReadDocument(ReadV2Fixture("objectives-01.json"));
    cache.maps = *CV2MapRects::ReadDocument(kMapsDocument);
    return cache;
}

TEST(V2CatalogueCache, AFileReadsBackAsItWasWritten) {
    const CV2CatalogueCache cache = SampleCache();
    const auto file = MakeTempDir("catalogue") / CV2CatalogueCache::FileName("de");
    EXPECT_EQ(file.filename(), "WvW Objectives.de.cache");
    ASSERT_TRUE(cache.Save(file));
    const auto back = CV2CatalogueCache::Load(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->IsFor("de", 110146));
    EXPECT_FALSE(back->IsFor("en", 110146));
    EXPECT_FALSE(back->IsFor("de", 110147));
    ASSERT_EQ(back->objectives.Size(), cache.objectives.Size());
    for (const auto& [id, entry] : cache.objectives.Entries()) {
        const CV2CatalogueEntry* got = back->objectives.Find(id);
        ASSERT_NE(got, nullptr) << id;
        EXPECT_EQ(got->name, entry.name);
        EXPECT_EQ(got->kindWord, entry.kindWord);
        EXPECT_EQ(got->kind, entry.kind);
        EXPECT_EQ(got->mapId, entry.mapId);
        EXPECT_EQ(got->mapType, entry.mapType);
        EXPECT_EQ(got->hasCoord, entry.hasCoord);
        EXPECT_EQ(got->coordX, entry.coordX) << "numbers keep every digit";
        EXPECT_EQ(got->coordY, entry.coordY);
    }
    ASSERT_EQ(back->maps.Maps().size(), 2u);
    EXPECT_EQ(back->maps.Find(1099)->mapRect.y2, 43008);
    EXPECT_EQ(back->Write(), cache.Write());
}

TEST(V2CatalogueCache, NamesCannotBreakTheLines) {
    CV2CatalogueCache cache;
    CV2CatalogueEntry entry;
    entry.id = "1099-114";
    entry.name = u"Osprey's\tPalace\nnext";
    entry.kindWord = "Keep";
    entry.mapId = 1099;
    entry.mapType = "RedHome";
    ASSERT_TRUE(cache.objectives.Add(entry));
    const auto back = CV2CatalogueCache::Read(cache.Write());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->objectives.Find("1099-114")->name, u"Osprey's Palace next");
}

TEST(V2CatalogueCache, DamagedFilesAreNotUsed) {
    const std::string good = SampleCache().Write();
    ASSERT_TRUE(CV2CatalogueCache::Read(good).has_value());
    const auto replace = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"without the end record", replace("end\t", "fin\t")},
        {"cut after the end record's line end", good.substr(0, good.size() - 1)},
        {"something after the end", good + "objective\t1-1\t1\tx\tKeep\t-\t-\tname\n"},
        {"another header", replace("catalogue 1", "catalogue 2")},
        {"a count that does not match", replace("end\t178", "end\t177")},
        {"a bad number", replace("map\t38\t-36864", "map\t38\tminus")},
        {"a bad build", replace("build\t110146", "build\t11x")},
        {"a bad language", replace("language\tde", "language\tDeutsch")},
        {"an objective line short of a field", replace("\tCamp\t", "\t")},
        {"a half position", replace("\t-\t-\t", "\t-\t5\t")},
        {"an unknown record", replace("map\t38", "mop\t38")},
        {"a control character", replace("\tCamp\t", "\tCa\rmp\t")},
        {"larger than the limit", good + std::string(CV2CatalogueCache::kMaxFileBytes, '#')},
    };
    for (const auto& [name, text] : damaged) {
        EXPECT_FALSE(CV2CatalogueCache::Read(text).has_value()) << name;
    }
    EXPECT_FALSE(CV2CatalogueCache::Load(MakeTempDir("catalogue") / "missing.cache").has_value());
}

} // namespace
} // namespace velmora::test
