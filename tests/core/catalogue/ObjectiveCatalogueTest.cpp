/*
 * Exercises the objective catalogue loader on the shipped data directory and on location and
 * language files written into a temporary directory. Each test passes targets built from the
 * fixture's objective table, working match, siege table and row recorder. LoadObjectiveCatalogue
 * fills these from the location file, and LoadObjectiveNames then lays names from a language file
 * over them. Assertions cover parsed fields, appended and renamed rows, the 0 and -1 return codes,
 * the query suffix, the damaged-file list and the fallback to built-in copies.
 */
#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/catalogue/ShippedCatalogue.h"
#include "core/model/Codes.h"
#include "core/text/FileBytes.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace velmora {
namespace {

// Records each appended row in call order and the last name given to each renamed id, so tests can
// check row order, rename counts and that a reload adds no rows.
struct CRecordingRows : IObjectiveListRows {
    std::vector<std::pair<int, std::u16string>> appended;
    std::map<int, std::u16string> renamed;
    void AppendObjectiveRow(int id, std::u16string_view name) override {
        appended.emplace_back(id, name);
    }
    void SetObjectiveRowName(int id, std::u16string_view name) override { renamed[id] = name; }
};

struct CCatalogueFixture : ::testing::Test {
    // Held through unique_ptr, so a test can replace one between runs (the damaged-files test
    // does), and Targets() picks up the current pointers each time it is called.
    std::unique_ptr<ObjectiveTable> table = std::make_unique<ObjectiveTable>();
    std::unique_ptr<CWvWMatch> working = std::make_unique<CWvWMatch>();
    std::unique_ptr<SiegeTable> siege = std::make_unique<SiegeTable>();
    CRecordingRows rows;
    CCatalogueTargets Targets() { return {table.get(), working.get(), siege.get(), &rows}; }
};

using ShippedCatalogue = CCatalogueFixture;

TEST_F(ShippedCatalogue, HoldsAllSeventySixObjectivesWithTheirKinds) {
    CObjectiveCatalogue catalogue(test::DataDir() / "objectives");
    ASSERT_EQ(catalogue.LoadObjectiveCatalogue(false, Targets()), 0);
    ASSERT_EQ(rows.appended.size(), 76u);
    std::map<int, int> typeCount;
    for (int id = 1; id <= 76; ++id) {
        // The table is indexed by id, while the row list is zero-based, so id 9 sits at row index
        // 8.
        const CWvWObjective& objective = (*table)[static_cast<std::size_t>(id)];
        EXPECT_EQ(objective.id, id);
        EXPECT_EQ(rows.appended[static_cast<std::size_t>(id - 1)].first, id) << "rows in id order";
        EXPECT_FALSE(objective.name.empty());
        EXPECT_GT(objective.x, 0);
        EXPECT_LT(objective.x, 1536);
        EXPECT_GT(objective.y, 0);
        EXPECT_LT(objective.y, 1024);
        EXPECT_EQ(working->objectives[static_cast<std::size_t>(id)].name, objective.name);
        ++typeCount[objective.type];
    }
    // One castle, 12 keeps, 24 towers and 24 camps make 61 objectives; each ruin kind is expected
    // exactly three times.
    EXPECT_EQ(typeCount[kTypeCastle], 1);
    EXPECT_EQ(typeCount[kTypeKeep], 12);
    EXPECT_EQ(typeCount[kTypeTower], 24);
    EXPECT_EQ(typeCount[kTypeCamp], 24);
    for (int ruin = kTypeFirstRuin; ruin <= kTypeLastRuin; ++ruin) {
        EXPECT_EQ(typeCount[ruin], 3) << "ruin kind " << ruin;
    }
    // Spot check of one known entry: id 9 with its catalogue points and the siege table's size for
    // it.
    EXPECT_EQ((*table)[9].name, u"Stonemist Castle");
    EXPECT_EQ((*table)[9].points, 35);
    EXPECT_EQ((*siege)[9].hitSize, 86);
}

struct CLanguageCase {
    int language;
    int id;
    const char16_t* displayName;
};

class ShippedNames : public CCatalogueFixture,
                     public ::testing::WithParamInterface<CLanguageCase> {};

TEST_P(ShippedNames, AreReadInEachLanguageAsLatin1) {
    CObjectiveCatalogue catalogue(test::DataDir() / "objectives");
    ASSERT_EQ(catalogue.LoadObjectiveCatalogue(false, Targets()), 0);
    ASSERT_EQ(catalogue.LoadObjectiveNames(GetParam().language, Targets()), 0);
    const auto slot = static_cast<std::size_t>(GetParam().id);
    // The display name must reach the table, the siege table and the row recorder alike.
    EXPECT_EQ((*table)[slot].displayName, GetParam().displayName);
    EXPECT_EQ((*siege)[slot].displayName, GetParam().displayName);
    EXPECT_EQ(rows.renamed[GetParam().id], GetParam().displayName);
    for (int id = 1; id <= 76; ++id) {
        EXPECT_FALSE((*table)[static_cast<std::size_t>(id)].displayName.empty()) << id;
    }
}

// Language 7 yields the same English name as language 0.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedNames,
                         ::testing::Values(CLanguageCase{0, 26, u"Greenlake"},
                                           CLanguageCase{1, 9, u"Château Brumepierre"},
                                           CLanguageCase{2, 26, u"Grünsee"},
                                           CLanguageCase{3, 10, u"Cantera del Pícaro"},
                                           CLanguageCase{7, 26, u"Greenlake"}));

class WrittenCatalogue : public CCatalogueFixture {
protected:
    void SetUp() override { dir = test::MakeTempDir("catalogue"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // ASSERT inside a helper only leaves the helper on failure, so a test calling Write keeps
    // running after a failed write.
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(WriteFileAtomically(dir / name, bytes));
    }
    std::filesystem::path dir;
};

TEST_F(WrittenCatalogue, LocationLinesAreTokenisedAndTyped) {
    // Worked lines: the word before the colon does not set the kind. For id 3, tag 25 makes a keep
    // with 25 points, the spaces inside the quotes are trimmed and the CRLF ending is accepted.
    // Tag -4 gives id 65 kind 8 and 0 points. Ids 0 and 77 are out of range and skipped. Id 4 has
    // no coordinates, and id 5's tag 7 names no kind.
    Write("WvW Location IDs.txt", "X:3=\" Old Mill \",25,700,520\r\n"
                                  "Ruin:65=\"Orchard Overlook\",-4,830,330\n"
                                  "Bad:0=\"Nothing\",5,1,1\n"
                                  "Bad:77=\"Too far\",5,1,1\n"
                                  "Short:4=\"Camp Only\",5\n"
                                  "Odd:5=\"Odd\",7,1,2\n");
    CObjectiveCatalogue catalogue(dir);
    ASSERT_EQ(catalogue.LoadObjectiveCatalogue(false, Targets()), 0);

    EXPECT_EQ((*table)[3].name, u"Old Mill");
    EXPECT_EQ((*table)[3].points, 25);
    EXPECT_EQ((*table)[3].type, kTypeKeep);
    EXPECT_EQ((*table)[3].x, 700);
    EXPECT_EQ((*table)[3].y, 520);
    EXPECT_EQ((*siege)[3].hitSize, 76);

    EXPECT_EQ((*table)[65].type, 8);
    EXPECT_EQ((*table)[65].points, 0);
    EXPECT_EQ((*siege)[65].hitSize, 16);

    EXPECT_EQ((*table)[4].x, 0) << "a missing number reads as 0";
    EXPECT_EQ((*table)[5].type, kTypeNone);
    EXPECT_EQ((*table)[5].points, 7) << "positive tags are stored even when unknown";

    // Rows come only from ids 3, 65, 4 and 5.
    ASSERT_EQ(rows.appended.size(), 4u) << "ids 0 and 77 are skipped";
    // The siege entries from 77 upward are filled by the loader itself, since the file supplies
    // none of them.
    EXPECT_EQ((*siege)[77].name, u"Citadel (Green)");
    EXPECT_EQ((*siege)[77].map, 1);
    EXPECT_EQ((*siege)[88].hitSize, 60);
    EXPECT_EQ((*siege)[84].x, 684);
}

TEST_F(WrittenCatalogue, LanguageLinesDropParenthesesAndIgnoreBrackets) {
    Write("WvW Location IDs.txt", "L:12=\"Lake Tower\",10,1,1\n");
    // Bracket lines are ignored, '(Red)' loses its parentheses and id 0 is skipped, so exactly one
    // row is renamed.
    Write("WvW Location IDs.de", "[\n{\"id\":\"12\",\"name\":\"Lake Tower (Red)\"},\n"
                                 "{\"id\":\"0\",\"name\":\"Zero\"},\n]\n");
    CObjectiveCatalogue catalogue(dir);
    ASSERT_EQ(catalogue.LoadObjectiveCatalogue(false, Targets()), 0);
    ASSERT_EQ(catalogue.LoadObjectiveNames(2, Targets()), 0);
    EXPECT_EQ((*table)[12].displayName, u"Lake Tower Red");
    EXPECT_EQ((*table)[12].name, u"Lake Tower Red") << "a translated language also renames";
    EXPECT_EQ(rows.renamed.size(), 1u);
    // Language 2 selects the .de file and the German suffix.
    EXPECT_EQ(catalogue.QuerySuffix(), u"?lang=de");
}

TEST_F(WrittenCatalogue, SwitchingBackToEnglishRestoresTheLocationNames) {
    Write("WvW Location IDs.txt", "L:12=\"Lake Tower\",10,1,1\n");
    Write("WvW Location IDs.fr", "{\"id\":\"12\",\"name\":\"Tour du lac\"},\n");
    Write("WvW Location IDs.en", "{\"id\":\"12\",\"name\":\"Lake Tower\"},\n");
    CObjectiveCatalogue catalogue(dir);
    ASSERT_EQ(catalogue.LoadObjectiveCatalogue(false, Targets()), 0);
    // Language 1 reads the .fr file and overwrites the location name as well.
    ASSERT_EQ(catalogue.LoadObjectiveNames(1, Targets()), 0);
    EXPECT_EQ((*table)[12].name, u"Tour du lac");

    // Passing true reloads without appending rows; the .en file then puts the original name back
    // into both name fields.
    ASSERT_EQ(catalogue.LoadObjectiveCatalogue(true, Targets()), 0);
    ASSERT_EQ(catalogue.LoadObjectiveNames(0, Targets()), 0);
    EXPECT_EQ((*table)[12].name, u"Lake Tower");
    EXPECT_EQ((*table)[12].displayName, u"Lake Tower");
    EXPECT_EQ(rows.appended.size(), 1u) << "a names-only reload appends no rows";
}

TEST_F(WrittenCatalogue, MissingFilesChangeNothing) {
    CObjectiveCatalogue catalogue(dir);
    EXPECT_EQ(catalogue.LoadObjectiveCatalogue(false, Targets()), -1);
    EXPECT_EQ(catalogue.LoadObjectiveNames(3, Targets()), -1);
    EXPECT_EQ(catalogue.QuerySuffix(), u"?lang=es") << "the suffix is set all the same";
    EXPECT_TRUE(rows.appended.empty());
    // A failed location load leaves even the fixed siege entries from 77 up unset.
    EXPECT_EQ((*siege)[77].id, 0) << "not even the fixed places";
}

TEST_F(WrittenCatalogue, AHugeFileIsNotRead) {
    // 2u << 20 is 2,097,152 bytes; a file this large is refused with -1.
    Write("WvW Location IDs.txt", std::string(2u << 20, 'x'));
    CObjectiveCatalogue catalogue(dir);
    EXPECT_EQ(catalogue.LoadObjectiveCatalogue(false, Targets()), -1);
}

// The built-in copies are the data files as they ship.
TEST(BuiltInCatalogue, HoldsTheShippedDataFilesByteForByte) {
    // Each built-in copy must equal the data file read with a 1 MiB cap; a failed read becomes an
    // empty string and fails the comparison unless the copy is empty too.
    for (const char* language : {"txt", "en", "fr", "de", "es"}) {
        const std::string name = std::string("WvW Location IDs.") + language;
        const auto shipped = CShippedCatalogue::File(name);
        ASSERT_TRUE(shipped) << name;
        EXPECT_EQ(std::string(*shipped),
                  ReadFileBytes(test::DataDir() / "objectives" / name, 1 << 20).value_or(""))
            << name;
    }
    EXPECT_FALSE(CShippedCatalogue::File("WvW Location IDs.it"));
}

std::string ShippedFile(const std::string& name) {
    return ReadFileBytes(test::DataDir() / "objectives" / name, 1 << 20).value_or("");
}

// Damaged data files are named; with the built-in copies in use they stand in.
TEST_F(WrittenCatalogue, DamagedFilesAreNamedAndTheirShippedCopiesStandIn) {
    const std::string location = ShippedFile("WvW Location IDs.txt");
    const std::string french = ShippedFile("WvW Location IDs.fr");
    std::string unknownKind = location;
    // Turns the first tag 25 into 7, which names no kind (as id 5 showed above), so the location
    // file counts as damaged.
    unknownKind.replace(unknownKind.find(",25,"), 4, ",7,");
    const struct {
        const char* what;
        std::optional<std::string> locationFile; // nothing: not there
        std::optional<std::string> frenchFile;
        std::vector<std::string> damaged;
    } cases[] = {
        {"both whole", location, french, {}},
        {"both missing",
         std::nullopt,
         std::nullopt,
         {"WvW Location IDs.txt", "WvW Location IDs.fr"}},
        {"location empty", "", french, {"WvW Location IDs.txt"}},
        {"location junk",
         std::string("\x00\xff\x13garbage\n\x7f", 13),
         french,
         {"WvW Location IDs.txt"}},
        {"location cut", location.substr(0, location.size() / 2), french, {"WvW Location IDs.txt"}},
        {"a kind unknown", unknownKind, french, {"WvW Location IDs.txt"}},
        {"names empty", location, "", {"WvW Location IDs.fr"}},
        {"names cut", location, french.substr(0, french.size() - 200), {"WvW Location IDs.fr"}},
    };
    // Each case runs twice, without and then with the built-in copies, in a freshly emptied
    // directory.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool copies : {false, true}) {
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            if (c.locationFile) {
                Write("WvW Location IDs.txt", *c.locationFile);
            }
            if (c.frenchFile) {
                Write("WvW Location IDs.fr", *c.frenchFile);
            }
            // Only the table and the rows are reset between runs; the loader writes into whatever
            // Targets() points at.
            table = std::make_unique<ObjectiveTable>();
            rows = {};
            CObjectiveCatalogue catalogue(dir);
            catalogue.UseShippedCopies(copies);
            const int loaded = catalogue.LoadObjectiveCatalogue(false, Targets());
            // Language 1 loads the French names; its return code is not checked, only the damaged
            // list.
            catalogue.LoadObjectiveNames(1, Targets());
            // The damaged list is the same in both modes and names the location file before the
            // French one.
            EXPECT_EQ(catalogue.DamagedFiles(), c.damaged);
            // With copies, each damaged or missing file is replaced by its shipped text, so the
            // full catalogue and id 9's French name appear.
            if (copies) {
                ASSERT_EQ(loaded, 0);
                EXPECT_EQ(rows.appended.size(), 76u);
                EXPECT_EQ((*table)[9].points, 35);
                EXPECT_EQ((*table)[9].type, kTypeCastle);
                EXPECT_EQ((*table)[9].displayName, u"Château Brumepierre");
                EXPECT_EQ((*table)[1].points, 25);
            } else {
                // Without copies, any location file that exists loads with 0, even when empty,
                // junk or cut; only a missing one gives -1.
                EXPECT_EQ(loaded, c.locationFile ? 0 : -1);
            }
        }
    }
}

} // namespace
} // namespace velmora
