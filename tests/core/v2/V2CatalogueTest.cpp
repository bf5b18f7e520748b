/*
 * Tests three readers of service documents and the cache that stores them. CV2ObjectiveCatalogue
 * reads the objectives array into entries found by string id and converts continent coordinates to
 * canvas pixels. CV2MapRects reads each map's map and continent rectangles, maps a position from
 * one to the other, and builds a CPositionTable row from them, so positions on the desert
 * borderland reach the canvas. CV2CatalogueCache writes build, language, objectives and maps as
 * tab-separated lines and reads them back. It refuses files whose lines, count or end record do
 * not fit.
 */
#include "core/map/MapCanvas.h"
#include "core/map/PositionTable.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/v2/V2CatalogueCache.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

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

// Each recorded catalogue is checked against an independent nlohmann parse of the same text. The
// entry count must match and every field must be equal, with coordinates compared exactly as
// doubles.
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
    // 682.975 becomes 683, so the result is rounded to nearest rather than truncated. Negative
    // results such as -1024 are kept, and a value beyond the int range gives 0.
    EXPECT_EQ(CV2ObjectiveCatalogue::CanvasY(13655.8), 683);
    EXPECT_EQ(CV2ObjectiveCatalogue::CanvasX(4096), 0);
    EXPECT_EQ(CV2ObjectiveCatalogue::CanvasY(0), -1024);
    EXPECT_EQ(CV2ObjectiveCatalogue::CanvasX(1e300), 0) << "beyond any canvas";
}

TEST(V2ObjectiveCatalogue, DocumentsOfAnotherShapeAreNoCatalogue) {
    const std::string one =
        R"({"id":"38-1","name":"Overlook","type":"Keep","map_id":38,"map_type":"Center"})";
    EXPECT_TRUE(CV2ObjectiveCatalogue::ReadDocument("[" + one + "]").has_value());
    // Unlike the maps reader, this reader refuses a single object without the enclosing array. Ids
    // must be unique, non-empty strings; map_type is required; and a coord must be two numbers.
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
    // Map 95 is not in the document, so Find gives null.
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

// A desert borderland of 73728 x 73728 inches, 3072 continent units square,
// its north-west corner where the alpine red borderland's is.
constexpr const char* kSquareDesertDocument =
    R"([{"id":1099,"map_rect":[[-36864,-36864],[36864,36864]],)"
    R"("continent_rect":[[9214,8958],[12286,12030]]}])";

bool InTopSlot(const CCanvasPoint& point) {
    const CCanvasRect& slot = CMapCanvas::kTopBorderlandSlot;
    return point.x >= slot.left && point.x < slot.right && point.y >= slot.top &&
           point.y < slot.bottom;
}

TEST(V2MapRects, TheServiceRectanglesAreARowOfThePositionTable) {
    // The service gives the alpine red borderland's rectangles in the units
    // of the standard table's row 94: the rows agree field for field.
    const auto rects = CV2MapRects::ReadDocument(kMapsDocument);
    ASSERT_TRUE(rects.has_value());
    // The row keeps the document's id 1099; every other field is compared with the standard
    // table's red borderland row.
    const CMapRect row = CV2MapRects::PositionRect(*rects->Find(1099));
    const CPositionTable standard = CPositionTable::Standard();
    const CMapRect& red = *standard.Find(CPositionTable::kRedBorderland);
    EXPECT_EQ(row.mapId, 1099u);
    EXPECT_EQ(row.xMin, red.xMin);
    EXPECT_EQ(row.zMin, red.zMin);
    EXPECT_EQ(row.width, red.width);
    EXPECT_EQ(row.height, red.height);
    EXPECT_EQ(row.continentWidth, red.continentWidth);
    EXPECT_EQ(row.continentHeight, red.continentHeight);
    EXPECT_EQ(row.continentX, red.continentX);
    EXPECT_EQ(row.continentY, red.continentY);

    // Rectangles beyond single precision make no row the table takes.
    const auto huge = CV2MapRects::ReadDocument(
        R"([{"id":1099,"map_rect":[[-1e300,-1],[1e300,1]],"continent_rect":[[0,0],[8,8]]},)"
        R"({"id":38,"map_rect":[[-1,-1],[1,1]],"continent_rect":[[0,0],[1e300,8]]}])");
    ASSERT_TRUE(huge.has_value());
    CPositionTable table;
    EXPECT_FALSE(table.Add(CV2MapRects::PositionRect(*huge->Find(1099))));
    EXPECT_FALSE(table.Add(CV2MapRects::PositionRect(*huge->Find(38))));
    EXPECT_TRUE(table.Maps().empty());
}

// Expected continent point and canvas pixel for one position on map 1099, given in metres.
struct CDesertCase {
    const char* document;
    float x, z; // metres
    CContinentPoint continent;
    CCanvasPoint canvas;
};

// A position on the desert borderland (1099) lands in the red borderland's
// slot at the top of the canvas. Worked by hand, metres times 39.3701 to
// inches, truncated:
//   alpine-sized (0, 0): 9214 + 1280, 8958 + 1792; / 8 - (512, 1024).
//   alpine-sized (-500, 800): -19685 and 31496 inches; 11035 / 61440 * 2560 =
//     459.79, (86016 - 74504) / 86016 * 3584 = 479.67: (9673, 9437) -> (697, 155).
//   square (0, 0): 9214 + 1536, 8958 + 1536 -> (1343 - 512, 1311 - 1024).
//   square (300, 400): 11811 and 15748 inches; 48675 / 24 = 2028.1,
//     21116 / 24 = 879.8: (11242, 9837) -> (893, 205).
TEST(V2MapRects, APositionOnTheDesertBorderlandLandsInTheTopSlot) {
    // The canvas value 831 for 10750 / 8 - 512 = 831.75 shows that the table truncates, where
    // CanvasX rounds.
    const CDesertCase cases[] = {
        {kMapsDocument, 0.0f, 0.0f, {10494, 10750}, {799, 319}},
        {kMapsDocument, -500.0f, 800.0f, {9673, 9437}, {697, 155}},
        {kSquareDesertDocument, 0.0f, 0.0f, {10750, 10494}, {831, 287}},
        {kSquareDesertDocument, 300.0f, 400.0f, {11242, 9837}, {893, 205}},
    };
    for (const CDesertCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.z));
        const auto rects = CV2MapRects::ReadDocument(c.document);
        ASSERT_TRUE(rects.has_value());
        // Starts from the standard table, so adding the 1099 row must leave map 38's row working,
        // as checked below.
        CPositionTable table = CPositionTable::Standard();
        ASSERT_TRUE(table.Add(CV2MapRects::PositionRect(*rects->Find(1099))));
        const CLinkPosition position{1099, c.x, c.z};
        EXPECT_EQ(table.ToContinent(position), c.continent);
        const auto canvas = table.ToCanvas(position);
        ASSERT_TRUE(canvas.has_value());
        EXPECT_EQ(*canvas, c.canvas);
        EXPECT_TRUE(InTopSlot(*canvas));
        // The other maps keep their rows.
        EXPECT_EQ(table.ToCanvas({38, 0.0f, 0.0f}), (CCanvasPoint{799, 767}));
    }
}

// Across the whole desert the table agrees with the service's own reading
// of the rectangles (to a pixel: the table truncates in single precision).
TEST(V2MapRects, TheWholeDesertBorderlandStaysInTheTopSlot) {
    // Samples a 17 by 17 grid over the desert's map rectangle, edges included, converting inches
    // to metres with kInchesPerMetre. Each canvas pixel is compared with MapToContinent's double
    // result, divided by 8 and less the corner (512, 1024), allowing one pixel.
    for (const char* document : {kMapsDocument, kSquareDesertDocument}) {
        const auto rects = CV2MapRects::ReadDocument(document);
        ASSERT_TRUE(rects.has_value());
        const CBattleMapRect& desert = *rects->Find(1099);
        // An empty table holding the desert row alone.
        CPositionTable table;
        ASSERT_TRUE(table.Add(CV2MapRects::PositionRect(desert)));
        constexpr int kSteps = 16;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const double inchesX =
                    desert.mapRect.x1 + (desert.mapRect.x2 - desert.mapRect.x1) * i / kSteps;
                const double inchesY =
                    desert.mapRect.y1 + (desert.mapRect.y2 - desert.mapRect.y1) * j / kSteps;
                const CLinkPosition position{
                    1099, static_cast<float>(inchesX / CPositionTable::kInchesPerMetre),
                    static_cast<float>(inchesY / CPositionTable::kInchesPerMetre)};
                const auto canvas = table.ToCanvas(position);
                ASSERT_TRUE(canvas.has_value()) << i << " " << j;
                EXPECT_TRUE(InTopSlot(*canvas)) << canvas->x << " " << canvas->y;
                double continentX = 0;
                double continentY = 0;
                CV2MapRects::MapToContinent(desert, inchesX, inchesY, continentX, continentY);
                EXPECT_NEAR(canvas->x, continentX / 8 - 512, 1.0) << i << " " << j;
                EXPECT_NEAR(canvas->y, continentY / 8 - 1024, 1.0) << i << " " << j;
            }
        }
    }
}

TEST(V2MapRects, DocumentsOfAnotherShapeAreNoRectangles) {
    const std::string good =
        R"({"id":38,"map_rect":[[-1,-1],[1,1]],"continent_rect":[[0,0],[2,2]]})";
    EXPECT_TRUE(CV2MapRects::ReadDocument(good).has_value()) << "a single map";
    // Refused: a repeated id, a missing continent_rect, a rectangle whose first corner exceeds its
    // second, a third corner, a string id, and an objectives document.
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

// A cache for build 110146 in language de, built from the recorded catalogue and the two-map
// document and shared by the cache tests.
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
    // IsFor needs both the language and the build to match.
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
    // Writing the loaded cache must give the same text as writing the original, so a read and
    // write cycle changes nothing.
    EXPECT_EQ(back->Write(), cache.Write());
}

TEST(V2CatalogueCache, NamesCannotBreakTheLines) {
    CV2CatalogueCache cache;
    CV2CatalogueEntry entry;
    entry.id = "1099-114";
    // The tab and newline come back as spaces after Write and Read, so a name cannot add a field
    // or a line.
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
    // Only the first match is damaged. A missing pattern fails the test and leaves the text good.
    const auto replace = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // The written text holds a 'catalogue 1' header, build and language records, map and objective
    // records, and an end record with the objective count (178 here) followed by a line end. An
    // objective without a position writes '-' for both coordinates, so a single dash is refused.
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
    // A missing file gives no cache.
    EXPECT_FALSE(CV2CatalogueCache::Load(MakeTempDir("catalogue") / "missing.cache").has_value());
}

} // namespace
} // namespace velmora::test
