/*
 * Checks every CLcdTexts string in languages 0 to 3 against a typed table: titles, map texts, team
 * labels, team names and PPT lines. Languages outside 0 to 3 give the English texts, and teams
 * outside 1 to 3 give empty strings. PPT numbers are padded to three digits, and longer numbers
 * are kept whole.
 */
#include "core/lcd/LcdTexts.h"
#include "core/text/TextOps.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Typed from the language table; the spaces are part of the texts.
struct CLanguageTexts {
    int language;
    const char* startTitle;
    const char* eventHeader;
    const char* eventMap;
    const char* heatMap;
    const char* labels[3];
    const char* names[3];
    // With PPT 7, 42 and 315.
    const char* pptLines[3];
};

// The padding inside labels and PPT lines differs by language and team, for example "Rouge 315"
// against "Vert     007", so these must be typed exactly as they appear.
const CLanguageTexts kLanguages[] = {
    {0,
     "All Maps",
     "Last Team Event ...",
     "Event Map ...",
     "Heat Map ...",
     {"Green :", "Blue  :", "Red  :"},
     {"Green", "Blue", "Red"},
     {"Green 007", "Blue    042", "Red    315"}},
    {1,
     "ToutesCartes",
     "L'activité de l'équipe Dernier",
     "Carte d'événements",
     "Carte de chaleur",
     {"Vert  :", "Bleu  :", "Rouge :"},
     {"Vert", "Bleu", "Rouge"},
     {"Vert     007", "Bleu     042", "Rouge 315"}},
    {2,
     "AlleKarten",
     "Letzte Team Aktivität",
     "Ereignis-Karte",
     "Wärme-Karte",
     {"Grün  :", "Blau  :", "Rot   :"},
     {"Grün", "Blau", "Rot"},
     {"Grün    007", "Blau     042", "Rot      315"}},
    {3,
     "TodosMa.",
     "La última actividad del equipo",
     "Mapa Evento",
     "Mapa de calor",
     {"Verde :", "Azul  :", "Rojo  :"},
     {"Verde", "Azul", "Rojo"},
     {"Verde  007", "Azul     042", "Rojo    315"}},
};

std::string Utf8(const std::u16string& text) {
    return ToUtf8(text);
}

TEST(LcdTextsTest, EveryTextInTheFourLanguages) {
    // PPT values for teams 1, 2 and 3, zero-padded to 007 and 042.
    const int ppt[] = {7, 42, 315};
    for (const CLanguageTexts& t : kLanguages) {
        SCOPED_TRACE(t.language);
        EXPECT_EQ(Utf8(CLcdTexts::StartTitle(t.language)), t.startTitle);
        EXPECT_EQ(Utf8(CLcdTexts::EventHeader(t.language)), t.eventHeader);
        EXPECT_EQ(Utf8(CLcdTexts::EventMapText(t.language)), t.eventMap);
        EXPECT_EQ(Utf8(CLcdTexts::HeatMapText(t.language)), t.heatMap);
        // Teams are numbered 1 to 3, and the table arrays start at 0.
        for (int team = 1; team <= 3; ++team) {
            EXPECT_EQ(Utf8(CLcdTexts::TeamLabel(t.language, team)), t.labels[team - 1]);
            EXPECT_EQ(Utf8(CLcdTexts::TeamName(t.language, team)), t.names[team - 1]);
            EXPECT_EQ(Utf8(CLcdTexts::PptLine(t.language, team, ppt[team - 1])),
                      t.pptLines[team - 1]);
        }
    }
}

TEST(LcdTextsTest, OtherLanguagesReadEnglishAndOtherTeamsNothing) {
    // Below 0, just past 3 and far past it, all read as language 0.
    for (int language : {-1, 4, 99}) {
        EXPECT_EQ(CLcdTexts::StartTitle(language), u"All Maps");
        EXPECT_EQ(CLcdTexts::PptLine(language, 2, 5), u"Blue    005");
    }
    // Team 0, team 4 and a negative team give empty labels and lines.
    for (int team : {0, 4, -1}) {
        EXPECT_EQ(CLcdTexts::TeamLabel(0, team), u"");
        EXPECT_EQ(CLcdTexts::PptLine(0, team, 5), u"");
    }
    // Numbers wider than three digits are not cut.
    EXPECT_EQ(CLcdTexts::PptLine(0, 1, 1234), u"Green 1234");
}

} // namespace
} // namespace velmora
