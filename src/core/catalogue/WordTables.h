#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Language indexes: 0 English, 1 French, 2 German, 3 Spanish; any other value
// reads as English.
inline constexpr int kLanguageEnglish = 0;
inline constexpr int kLanguageFrench = 1;
inline constexpr int kLanguageGerman = 2;
inline constexpr int kLanguageSpanish = 3;

// The language the windows show: a chosen index 0..3 as it is; otherwise
// (none chosen yet) the system's primary language id decides: 12 French,
// 7 German, 10 Spanish, anything else English.
int DisplayLanguage(int chosen, int primaryLanguageId);

// "Green", "Blue", "Red", otherwise "Neutral" (English only; event texts).
std::u16string_view TeamWord(int team);
std::u16string_view TeamWordLocalized(int language, int team);
// English map names; any other code gives "Unknown Map".
std::u16string_view MapName(int map);
// "?lang=en" and so on, for the match list and world names requests.
std::u16string_view LanguageQuerySuffix(int language);
// "en", "fr", "de", "es": the extension of the language file.
std::string_view LanguageCode(int language);

} // namespace velmora
