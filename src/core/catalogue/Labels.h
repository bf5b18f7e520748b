#pragma once

#include <string>

namespace velmora {

// The short texts of the dashboard in one language.
struct CLabels {
    std::u16string trackingFormat;
    std::u16string countdownFormat;
    std::u16string matchEnded;
    std::u16string trackingOff;
    std::u16string camp;
    std::u16string tower;
    std::u16string keep;
    std::u16string castle;
    std::u16string ruin;
    std::u16string guild;
    std::u16string blood;
    std::u16string redShort;
    std::u16string blueShort;
    std::u16string greenShort;
    std::u16string centerShort;
    std::u16string total;
    std::u16string redMap;
    std::u16string blueMap;
    std::u16string greenMap;
    std::u16string allMaps;
    // The time-left clock before any match is known.
    std::u16string noMatch;
};

// The twenty label slots for a language index (unknown indexes read English).
CLabels LoadLabels(int language);

} // namespace velmora
