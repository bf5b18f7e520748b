/*
 * Looks up the keyboard display's fixed texts in per-language tables of UTF-8 strings and returns
 * the chosen cell as UTF-16. Each table row holds one text in four columns. Column turns a
 * language index into a column, Text reads and converts one cell, and TeamText checks the team
 * code before picking the row. PptLine builds on the team tables by appending a zero-padded
 * number.
 */
#include "core/lcd/LcdTexts.h"

#include "core/text/TextOps.h"

#include <array>
#include <cstdio>

namespace velmora {

namespace {

using Row = std::array<const char*, 4>;

// Columns: English, French, German, Spanish (UTF-8).
constexpr Row kStartTitle = {"All Maps", "ToutesCartes", "AlleKarten", "TodosMa."};
constexpr Row kEventHeader = {"Last Team Event ...", "L'activité de l'équipe Dernier",
                              "Letzte Team Aktivität", "La última actividad del equipo"};
constexpr Row kEventMap = {"Event Map ...", "Carte d'événements", "Ereignis-Karte", "Mapa Evento"};
constexpr Row kHeatMap = {"Heat Map ...", "Carte de chaleur", "Wärme-Karte", "Mapa de calor"};
// Rows green, blue, red.
constexpr std::array<Row, 3> kTeamLabel = {{
    {"Green :", "Vert  :", "Grün  :", "Verde :"},
    {"Blue  :", "Bleu  :", "Blau  :", "Azul  :"},
    {"Red  :", "Rouge :", "Rot   :", "Rojo  :"},
}};
constexpr std::array<Row, 3> kTeamName = {{
    {"Green", "Vert", "Grün", "Verde"},
    {"Blue", "Bleu", "Blau", "Azul"},
    {"Red", "Rouge", "Rot", "Rojo"},
}};
// The word of the PPT line and the spaces before the number.
constexpr std::array<Row, 3> kPptWord = {{
    {"Green ", "Vert     ", "Grün    ", "Verde  "},
    {"Blue    ", "Bleu     ", "Blau     ", "Azul     "},
    {"Red    ", "Rouge ", "Rot      ", "Rojo    "},
}};

// Languages 1..3 pick their own column; 0 and any other value, such as -1 or 7, fall back to
// column 0, English.
std::size_t Column(int language) {
    return language >= 1 && language <= 3 ? static_cast<std::size_t>(language) : 0;
}

std::u16string Text(const Row& row, int language) {
    return FromUtf8(row[Column(language)]);
}

// Team codes 1..3 become rows 0..2; any other code gives an empty string instead of reading
// outside the table.
std::u16string TeamText(const std::array<Row, 3>& rows, int language, int team) {
    if (team < 1 || team > 3) {
        return {};
    }
    return Text(rows[static_cast<std::size_t>(team - 1)], language);
}

} // namespace

std::u16string CLcdTexts::StartTitle(int language) {
    return Text(kStartTitle, language);
}

std::u16string CLcdTexts::EventHeader(int language) {
    return Text(kEventHeader, language);
}

std::u16string CLcdTexts::EventMapText(int language) {
    return Text(kEventMap, language);
}

std::u16string CLcdTexts::HeatMapText(int language) {
    return Text(kHeatMap, language);
}

std::u16string CLcdTexts::TeamLabel(int language, int team) {
    return TeamText(kTeamLabel, language, team);
}

std::u16string CLcdTexts::TeamName(int language, int team) {
    return TeamText(kTeamName, language, team);
}

std::u16string CLcdTexts::PptLine(int language, int team, int ppt) {
    std::u16string line = TeamText(kPptWord, language, team);
    // An unknown team stops here, so no number is appended to an empty word.
    if (line.empty()) {
        return line;
    }
    // The digits are ASCII, so a Latin-1 conversion is enough. "%03d" sets a minimum width: 7
    // gives "007", 245 stays "245" and 1234 stays "1234". Sixteen chars hold any int.
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ppt);
    return line + FromLatin1(number);
}

} // namespace velmora
