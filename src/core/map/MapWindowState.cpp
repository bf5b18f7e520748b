/*
 * Turns the main window's setting and show commands into map-window state and actions, and derives
 * the drawing order from that state. ApplySetting changes at most one field per call and reports
 * whether it took the command. ShowAction depends only on its argument. DrawSteps reads the map
 * type and the position and names toggles; emblems plays no part in it.
 */
#include "core/map/MapWindowState.h"

#include "core/messages/MessageCodes.h"

namespace velmora {

bool CMapWindowState::ApplySetting(int command, int value) {
    switch (command) {
    case report::kMapType:
        // Checked before assigning, so a value such as 3 returns false and the previous map type
        // stays.
        if (value != kNormalMap && value != kEventMap && value != kHeatMap) {
            return false;
        }
        mapType = value;
        return true;
    case report::kMapNames:
        // Any nonzero value turns a toggle on; 2 counts the same as 1.
        names = value != 0;
        return true;
    case report::kMapEmblems:
        emblems = value != 0;
        return true;
    case report::kMapPosition:
        position = value != 0;
        return true;
    default:
        return false;
    }
}

// Several show commands collapse onto one action, and an unlisted value such as 12 yields None.
EMapShowAction CMapWindowState::ShowAction(int showCommand) {
    switch (showCommand) {
    case kShowHide:
        return EMapShowAction::Hide;
    case kShowNormal:
    case kShowRestore:
        return EMapShowAction::ShowNormal;
    case kShowMinimized:
    case kShowMinimize:
    case kShowMinNoActive:
    case kShowForceMinimize:
        return EMapShowAction::ShowMinimized;
    case kShowMaximized:
        return EMapShowAction::ShowMaximized;
    case kShowNoActivate:
    case kShow:
    case kShowNa:
    case kShowDefault:
        return EMapShowAction::Show;
    default:
        return EMapShowAction::None;
    }
}

std::vector<EMapDrawStep> CMapWindowState::DrawSteps() const {
    std::vector<EMapDrawStep> steps{EMapDrawStep::MatchOverlay};
    // The position goes here, below the objectives, on the normal and event maps; the second test
    // puts it above them on the event and heat maps. So with position on, normal gives
    // MatchOverlay, PersonalPosition, Objectives; heat gives MatchOverlay, Objectives,
    // PersonalPosition.
    if (position && mapType != kHeatMap) {
        steps.push_back(EMapDrawStep::PersonalPosition);
    }
    steps.push_back(EMapDrawStep::Objectives);
    if (position && mapType != kNormalMap) {
        steps.push_back(EMapDrawStep::PersonalPosition);
    }
    if (names) {
        steps.push_back(EMapDrawStep::ObjectiveNames);
    }
    return steps;
}

} // namespace velmora
