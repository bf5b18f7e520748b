#pragma once

#include <vector>

namespace velmora {

// What the map window does for a show command of the main window.
enum class EMapShowAction {
    None,
    Hide,
    Show,
    ShowNormal,
    ShowMinimized,
    ShowMaximized,
};

// One step of drawing the map onto its background, in order.
enum class EMapDrawStep {
    MatchOverlay,
    PersonalPosition,
    Objectives,
    ObjectiveNames,
};

// The map type and the toggles the main window gives the map window, and
// what the window's commands do with them. None of it is stored between runs.
class CMapWindowState {
public:
    static constexpr int kNormalMap = 0;
    static constexpr int kEventMap = 1;
    static constexpr int kHeatMap = 2;

    // Show commands (the values of the window system's show states).
    static constexpr int kShowHide = 0;
    static constexpr int kShowNormal = 1;
    static constexpr int kShowMinimized = 2;
    static constexpr int kShowMaximized = 3;
    static constexpr int kShowNoActivate = 4;
    static constexpr int kShow = 5;
    static constexpr int kShowMinimize = 6;
    static constexpr int kShowMinNoActive = 7;
    static constexpr int kShowNa = 8;
    static constexpr int kShowRestore = 9;
    static constexpr int kShowDefault = 10;
    static constexpr int kShowForceMinimize = 11;

    // Applies a setting command (map type, names, emblems, position) of the
    // main window. False for any other command, and for a map type that is
    // not one of the three (the type then stays).
    bool ApplySetting(int command, int value);
    static EMapShowAction ShowAction(int showCommand);

    // The heat map draws on the sepia background, the others in colour.
    bool UsesSepia() const { return mapType == kHeatMap; }
    // The drawing steps for the map type and toggles: the personal position
    // below the objectives on the normal map, above them on the heat map and
    // both on the event map; the names last.
    std::vector<EMapDrawStep> DrawSteps() const;

    bool operator==(const CMapWindowState&) const = default;

    int mapType = kNormalMap;
    bool names = false;
    bool emblems = false;
    bool position = false;
};

} // namespace velmora
