/*
 * Maps an event code to its caption, colour theme, icon and display time. The fixed codes are
 * matched first, then the won and lost ranges, whose icon depends on the objective type. A code
 * that matches neither gives no look.
 */
#include "core/popups/PopupLook.h"

#include "core/model/Codes.h"
#include "core/popups/PopupCodes.h"

#include <algorithm>

namespace velmora {

namespace {

int ObjectiveIcon(int type) {
    switch (type) {
    case kTypeCamp:
        return popupicon::kCamp;
    case kTypeTower:
        return popupicon::kTower;
    case kTypeKeep:
        return popupicon::kKeep;
    case kTypeCastle:
        return popupicon::kCastle;
    default:
        // Remaining types index kRuins by their offset from kTypeFirstRuin.
        return popupicon::kRuins[static_cast<std::size_t>(type - kTypeFirstRuin)];
    }
}

} // namespace

std::optional<CPopupLook> CPopupLook::ForCode(int code, int notifySeconds) {
    // Example: 0 seconds becomes 1000 ms, and 30 seconds becomes 20000 ms.
    const int objectiveMs = std::clamp(notifySeconds, kMinNotifySeconds, kMaxNotifySeconds) * 1000;
    switch (code) {
    case popup::kClaimLost:
        return CPopupLook{u"Claim Lost", EPopupTheme::Blue, popupicon::kClaimLost, objectiveMs};
    case popup::kClaimed:
        return CPopupLook{u"Claimed", EPopupTheme::Blue, popupicon::kClaimed, objectiveMs};
    case popup::kSummary:
        return CPopupLook{u"New Matchup", EPopupTheme::Black, popupicon::kCastle, objectiveMs};
    case popup::kNewVersion:
        return CPopupLook{u"NEW Version available !", EPopupTheme::Black, popupicon::kNewVersion,
                          kNewVersionMs};
    case popup::kSiegeWarning:
        return CPopupLook{u"Siege Refresh Warning !", EPopupTheme::Black, popupicon::kSiegeWarning,
                          kSiegeWarningMs};
    default:
        break;
    }
    if (popup::IsWon(code)) {
        return CPopupLook{u"Won", EPopupTheme::Green, ObjectiveIcon(code), objectiveMs};
    }
    if (popup::IsLost(code)) {
        // Lost codes are negated to get the objective type for the icon.
        return CPopupLook{u"Lost", EPopupTheme::Red, ObjectiveIcon(-code), objectiveMs};
    }
    return std::nullopt;
}

} // namespace velmora
