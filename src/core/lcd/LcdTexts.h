#pragma once

#include <string>

namespace velmora {

// The keyboard display's own texts in the four languages (0 English,
// 1 French, 2 German, 3 Spanish; any other index reads English). The spaces
// inside the team labels and PPT lines are part of the texts.
class CLcdTexts {
public:
    static std::u16string StartTitle(int language);
    static std::u16string EventHeader(int language);
    static std::u16string EventMapText(int language);
    static std::u16string HeatMapText(int language);
    // Team code 1 green, 2 blue, 3 red; empty for any other code.
    static std::u16string TeamLabel(int language, int team);
    static std::u16string TeamName(int language, int team);
    // The PPT line of the team filled with its PPT ("%03d").
    static std::u16string PptLine(int language, int team, int ppt);
    // The colour score page's two headings, the same in every language.
    static std::u16string PptHeading() { return u"Points Per Turn / PPT"; }
    static std::u16string ScoreHeading() { return u"Score in % of Total"; }
};

} // namespace velmora
