/*
 * Checks the fixed word tables: team words per language, how the display language is chosen, map
 * names, the web query suffix, and that each of the four languages fills every label slot.
 */
#include "core/catalogue/WordTables.h"
#include "core/catalogue/Labels.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(WordTables, TeamWordsPerLanguage) {
    const struct {
        int language;
        int team;
        const char16_t* word;
    } cases[] = {{0, 1, u"Green"}, {0, 0, u"Neutral"}, {1, 3, u"Rouge"}, {1, 9, u"Neutre"},
                 {2, 1, u"Grün"},  {2, 2, u"Blau"},    {3, 2, u"Azul"},  {3, 0, u"Neutral"},
                 {-1, 3, u"Red"},  {4, 1, u"Green"}};
    for (const auto& c : cases) {
        // Languages -1 and 4 fall back to English, and teams 0 and 9 both read as the neutral
        // word.
        EXPECT_EQ(TeamWordLocalized(c.language, c.team), c.word)
            << "language " << c.language << " team " << c.team;
    }
    EXPECT_EQ(TeamWord(2), u"Blue");
    // Team 7 has no colour word and reads as neutral.
    EXPECT_EQ(TeamWord(7), u"Neutral");
}

// A chosen language wins; none chosen (or a value out of range) follows the
// system's primary language id.
TEST(WordTables, DisplayLanguageFromTheChoiceOrTheSystem) {
    const struct {
        int chosen;
        int system;
        int language;
    } cases[] = {{0, 7, 0},  {1, 9, 1},   {2, 12, 2},  {3, 7, 3},  {-1, 9, 0}, {-1, 12, 1},
                 {-1, 7, 2}, {-1, 10, 3}, {-1, 17, 0}, {-5, 7, 2}, {4, 12, 1}};
    for (const auto& c : cases) {
        // From the cases: a choice of 0 to 3 is used as is. Otherwise system id 9 gives 0, 12
        // gives 1, 7 gives 2 and 10 gives 3, while 17 falls back to 0. Choices -5 and 4 count as
        // no choice.
        EXPECT_EQ(DisplayLanguage(c.chosen, c.system), c.language)
            << "chosen " << c.chosen << " system " << c.system;
    }
}

// The windows write the centre's name as the game does (the match log keeps
// its historic spelling: the snapshot pass's log lines).
TEST(WordTables, MapNamesOfTheWindows) {
    EXPECT_EQ(MapName(1), u"Green Borderland");
    EXPECT_EQ(MapName(4), u"Eternal Battlegrounds");
    // Map 0 and negative map numbers both give the unknown name.
    EXPECT_EQ(MapName(0), u"Unknown Map");
    EXPECT_EQ(MapName(-1), u"Unknown Map");
}

TEST(WordTables, QuerySuffixFollowsTheLanguage) {
    EXPECT_EQ(LanguageQuerySuffix(1), u"?lang=fr");
    EXPECT_EQ(LanguageQuerySuffix(3), u"?lang=es");
    // An unknown language index gets the English suffix.
    EXPECT_EQ(LanguageQuerySuffix(42), u"?lang=en");
}

TEST(Labels, EachLanguageFillsAllTwentySlots) {
    // Languages 0 to 3 must fill all twenty listed label slots.
    for (int language = 0; language < 4; ++language) {
        const CLabels labels = LoadLabels(language);
        for (const std::u16string* slot : {&labels.trackingFormat, &labels.countdownFormat,
                                           &labels.matchEnded,     &labels.trackingOff,
                                           &labels.camp,           &labels.tower,
                                           &labels.keep,           &labels.castle,
                                           &labels.ruin,           &labels.guild,
                                           &labels.blood,          &labels.redShort,
                                           &labels.blueShort,      &labels.greenShort,
                                           &labels.centerShort,    &labels.total,
                                           &labels.redMap,         &labels.blueMap,
                                           &labels.greenMap,       &labels.allMaps}) {
            EXPECT_FALSE(slot->empty()) << "language " << language;
        }
    }
    EXPECT_EQ(LoadLabels(1).trackingOff, u"Suivi de");
    // Language 3 keeps this label in English.
    EXPECT_EQ(LoadLabels(3).trackingOff, u"Tracking OFF");
    EXPECT_EQ(LoadLabels(2).greenMap, u"Grün GL");
    // Days in the plural's way of every language ("4 Día" was wrong Spanish).
    EXPECT_EQ(LoadLabels(3).trackingFormat, u"%D Día(s) %H:%M:%S");
    EXPECT_EQ(LoadLabels(3).countdownFormat, u"%D Día(s) %H:%M:%S");
    // Language 9 falls back to the English labels.
    EXPECT_EQ(LoadLabels(9).allMaps, u"All Maps");
    const char16_t* noMatch[] = {u"No Match Active", u"Aucun match actif", u"Kein Spiel aktiv",
                                 u"Ningún partido activo"};
    // The no-match text is indexed by language in the order English, French, German, Spanish.
    for (int language = 0; language < 4; ++language) {
        EXPECT_EQ(LoadLabels(language).noMatch, noMatch[language]) << language;
    }
}

} // namespace
} // namespace velmora
