#include "MapLayout.h"

namespace velmora::gen {

CMapLayout CMapLayout::Alpine() {
    CMapLayout layout;
    layout.name = "Alpine";
    layout.width = 320;
    layout.height = 448;
    layout.coast = {{44, 12},   {104, 2},   {162, 8},   {222, 0},   {284, 14},  {322, 58},
                    {330, 150}, {328, 206}, {334, 252}, {328, 318}, {326, 370}, {312, 412},
                    {270, 438}, {200, 432}, {160, 442}, {104, 434}, {44, 440},  {4, 404},
                    {-6, 330},  {0, 266},   {-8, 196},  {-2, 118},  {6, 52}};
    layout.peaks = {
        // The northern range, the citadel's valley between its arms.
        {{60, 40}, 60, 0.42},
        {{112, 70}, 40, 0.26},
        {{262, 38}, 62, 0.44},
        {{212, 70}, 40, 0.24},
        {{160, 10}, 36, 0.30},
        // The hills of the eastern keep and the heights of the west.
        {{300, 220}, 56, 0.24},
        {{14, 210}, 46, 0.16},
        // The garrison's plateau; the tarn's hollow.
        {{158, 196}, 44, 0.10},
        {{160, 262}, 34, -0.12},
        // Southern downs.
        {{96, 392}, 60, -0.06},
        {{236, 392}, 60, -0.05},
    };
    layout.lakes = {
        {{160, 262}, 17, 14, 0.3},  // the tarn in the ring of ruins
        {{258, 290}, 20, 12, -0.4}, // the blue lake
        {{18, 346}, 14, 11, 0.2},   // the dreaming lake
    };
    layout.rivers = {
        {{{274, 292}, {300, 292}, {322, 298}, {346, 302}}, 5},
        {{{8, 352}, {-4, 360}, {-16, 368}}, 4},
        {{{276, 70}, {292, 104}, {312, 128}, {332, 140}, {348, 146}}, 3.5},
    };
    layout.woods = {
        {{92, 232}, 56, 0.55},  {{228, 232}, 50, 0.45}, {{100, 318}, 34, 0.6},
        {{232, 170}, 40, 0.35}, {{70, 140}, 36, 0.35},  {{260, 362}, 40, 0.25},
    };
    layout.snowNorth = 0.76;
    layout.snowSouth = 1.2;
    layout.forestBase = 0.1;
    layout.seed = 7;
    return layout;
}

CMapLayout CMapLayout::Eternal() {
    CMapLayout layout;
    layout.name = "Eternal";
    layout.width = 384;
    layout.height = 384;
    layout.coast = {{150, 8},   {204, 6},   {254, 10},  {318, 34},  {360, 94},
                    {376, 170}, {386, 252}, {392, 330}, {380, 384}, {318, 382},
                    {252, 390}, {190, 384}, {128, 390}, {60, 382},  {0, 384},
                    {-6, 320},  {2, 246},   {10, 170},  {32, 92},   {82, 32}};
    layout.peaks = {
        // The northern mountains around the red hill.
        {{200, 34}, 56, 0.46},
        {{140, 46}, 40, 0.28},
        {{268, 60}, 46, 0.32},
        {{226, 108}, 30, 0.12},
        // The castle's mound and the ring the moat lies in.
        {{207, 223}, 40, 0.12},
        // Gulches and the valley of the south-east.
        {{300, 210}, 44, 0.12},
        {{330, 310}, 50, 0.08},
        {{90, 330}, 60, -0.08},
        {{70, 220}, 50, 0.1},
    };
    layout.lakes = {
        {{207, 223}, 44, 42, 0, 8}, // the castle's moat
        {{202, 322}, 16, 12, 0.5},  // Quentin lake
        {{84, 352}, 10, 7, 0.2},    // the slough
        {{62, 330}, 8, 6, -0.4},    {{96, 372}, 7, 5, 0.9},
    };
    layout.rivers = {
        // Wildcreek: from the north-west heights into the moat.
        {{{126, 20}, {137, 60}, {138, 96}, {128, 140}, {132, 185}, {164, 208}}, 4},
        // Out of the moat, through the lake, over the southern edge.
        {{{214, 262}, {206, 296}, {202, 322}, {198, 350}, {196, 400}}, 4.5},
        // The eastern stream through the gulch.
        {{{244, 244}, {285, 282}, {330, 288}, {372, 296}, {402, 298}}, 3.5},
    };
    layout.woods = {
        {{330, 200}, 50, 0.7}, // Umberglade
        {{118, 120}, 36, 0.3}, {{150, 330}, 34, 0.45}, {{286, 140}, 40, 0.3}, {{64, 170}, 40, 0.35},
    };
    layout.snowNorth = 0.8;
    layout.snowSouth = 1.3;
    layout.forestBase = 0.05;
    layout.seed = 38;
    return layout;
}

} // namespace velmora::gen
