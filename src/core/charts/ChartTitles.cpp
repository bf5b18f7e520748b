/*
 * Looks up dashboard chart titles in fixed per-language tables. LanguageSlot turns any
 * out-of-range index into the English slot before every array access, so no lookup can run past
 * the four rows.
 */
#include "core/charts/ChartTitles.h"

#include "core/catalogue/WordTables.h"

#include <array>

namespace velmora {

namespace {

// Same clamp as the word tables: 4 or -1 give slot 0.
std::size_t LanguageSlot(int language) {
    return language >= kLanguageEnglish && language <= kLanguageSpanish
               ? static_cast<std::size_t>(language)
               : 0;
}

constexpr std::array<const char16_t*, 4> kScoreShares = {
    u"Match Score in %", u"Le score du match en %", u"Spielstand in %",
    u"Puntuación del partido en %"};

constexpr std::array<const char16_t*, 4> kPptShares = {u"Match PPT", u"Match Points Potentiels",
                                                       u"Spielstand Mögliche Punkte",
                                                       u"Partido Puntuación Posible"};

// [language][mode]
constexpr std::array<std::array<const char16_t*, 2>, 4> kSplitScore = {{
    {u"Split Score (Objectives/Kills)", u"Split Score Hourly (Objectives/Kills)"},
    {u"Le score scindé (Objectifs/Tués)", u"Le score scindé horaire (Objectifs/Tués)"},
    {u"Geteilter Spielstand (Objekte/Kills)", u"Geteilter Spielstand Stündlich (Objekte/Kills)"},
    {u"El marcador se partió (Objetivos/Muerte)",
     u"El marcador se partió cada hora (Objetivos/Muerte)"},
}};

} // namespace

// Each title is copied from a static literal into a new string, so callers may change the result
// freely.
std::u16string CChartTitles::ScoreShares(int language) {
    return kScoreShares[LanguageSlot(language)];
}

std::u16string CChartTitles::PptShares(int language) {
    return kPptShares[LanguageSlot(language)];
}

std::u16string CChartTitles::SplitScore(int language, int mode) {
    // Any mode other than 1 reads as mode 0, so mode 2 gives the since-tracking title.
    return kSplitScore[LanguageSlot(language)][mode == 1 ? 1 : 0];
}

} // namespace velmora
