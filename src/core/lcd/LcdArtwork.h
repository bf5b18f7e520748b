#pragma once

#include "core/lcd/LcdPage.h"

namespace velmora {

// Velmora's own pictures for the display pages, drawn here: the monochrome
// column heads and logos, the colour page backgrounds and the map overview
// shown before the first map arrives.
class CLcdArtwork {
public:
    // Monochrome logo variants.
    enum class ELogo { Plain, EventMap, HeatMap };

    // 160 x 16: camp, tower, keep, castle and guild claim above the count
    // columns at x = 40, 65, 90, 115, 140.
    static LcdPicture MonoColumnHeads();
    // 160 x 43.
    static LcdPicture MonoLogo(ELogo variant);

    // 320 x 240 backgrounds.
    static LcdPicture ColourLogo();
    static LcdPicture EventsBackground();
    static LcdPicture ScoreBackground();
    static LcdPicture CountsBackground();
    // 320 x 223: the four maps where the whole-battlefield view puts them.
    static LcdPicture MapOverview();

    // The grey band under the titles of the colour pages.
    static constexpr int kBandHeight = 19;
};

} // namespace velmora
