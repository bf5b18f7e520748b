/*
 * Maps language indexes to fixed team words, map names, query suffixes and file extensions. Every
 * indexed lookup first passes the index through Normalised, so an index outside 0..3 reads as
 * English and the four-row tables are never indexed out of range.
 */
#include "core/catalogue/WordTables.h"

#include <array>

namespace velmora {

namespace {
// Out-of-range values fall back to English rather than to the nearest language: -1 and 7 both give
// 0, while 2 stays 2.
int Normalised(int language) {
    return language >= kLanguageEnglish && language <= kLanguageSpanish ? language
                                                                        : kLanguageEnglish;
}
} // namespace

int DisplayLanguage(int chosen, int primaryLanguageId) {
    // A chosen index wins over the system language; only an out-of-range value such as -1 falls
    // through to the system id.
    if (chosen >= kLanguageEnglish && chosen <= kLanguageSpanish) {
        return chosen;
    }
    switch (primaryLanguageId) {
    case 12:
        return kLanguageFrench;
    case 7:
        return kLanguageGerman;
    case 10:
        return kLanguageSpanish;
    default:
        return kLanguageEnglish;
    }
}

std::u16string_view TeamWord(int team) {
    return TeamWordLocalized(kLanguageEnglish, team);
}

std::u16string_view TeamWordLocalized(int language, int team) {
    // Columns: green, blue, red, neutral.
    static constexpr std::array<std::array<std::u16string_view, 4>, 4> kWords{{
        {u"Green", u"Blue", u"Red", u"Neutral"},
        {u"Vert", u"Bleu", u"Rouge", u"Neutre"},
        {u"Grün", u"Blau", u"Rot", u"Neutral"},
        {u"Verde", u"Azul", u"Rojo", u"Neutral"},
    }};
    const auto& row = kWords[static_cast<std::size_t>(Normalised(language))];
    // Team 2 picks column 1 ("Blue", or "Blau" for language 2); 0, 4 or any other code picks the
    // neutral column 3, so every team code gives a word.
    return team >= 1 && team <= 3 ? row[static_cast<std::size_t>(team - 1)] : row[3];
}

std::u16string_view MapName(int map) {
    switch (map) {
    case 1:
        return u"Green Borderland";
    case 2:
        return u"Blue Borderland";
    case 3:
        return u"Red Borderland";
    case 4:
        return u"Eternal Battlegrounds";
    default:
        return u"Unknown Map";
    }
}

std::u16string_view LanguageQuerySuffix(int language) {
    static constexpr std::array<std::u16string_view, 4> kSuffix{u"?lang=en", u"?lang=fr",
                                                                u"?lang=de", u"?lang=es"};
    // Language 5 normalises to 0 and gives "?lang=en".
    return kSuffix[static_cast<std::size_t>(Normalised(language))];
}

std::string_view LanguageCode(int language) {
    static constexpr std::array<std::string_view, 4> kCode{"en", "fr", "de", "es"};
    return kCode[static_cast<std::size_t>(Normalised(language))];
}

} // namespace velmora
