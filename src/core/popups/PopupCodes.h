#pragma once

#include "core/model/Codes.h"

#include <array>

namespace velmora {

// Event codes of the popups. Besides these, 1..9 mean the home side took an
// objective of that type and -1..-9 that it lost one.
namespace popup {
inline constexpr int kClaimLost = 0;
inline constexpr int kClaimed = 10;
// Many events of a new match told in one popup.
inline constexpr int kSummary = 11;
inline constexpr int kNewVersion = 99;
inline constexpr int kSiegeWarning = 100;

// Items of a popup that answer a click.
inline constexpr int kCloseItem = -1;
inline constexpr int kUpdateItem = -2;

// The home side took (won) or lost an objective.
constexpr bool IsWon(int code) {
    return code >= kTypeCamp && code <= kTypeLastRuin;
}
constexpr bool IsLost(int code) {
    return code <= -kTypeCamp && code >= -kTypeLastRuin;
}
} // namespace popup

// Pictures of the popups by icon id.
namespace popupicon {
inline constexpr int kClose = 151;
inline constexpr int kCamp = 152;
inline constexpr int kCastle = 153;
inline constexpr int kClaimed = 154;
inline constexpr int kKeep = 155;
inline constexpr int kTower = 156;
inline constexpr int kClaimLost = 157;
// The ruins by objective type 5..9.
inline constexpr std::array<int, 5> kRuins = {205, 201, 202, 204, 203};
inline constexpr int kNewVersion = 206;
inline constexpr int kSiegeWarning = 269;
} // namespace popupicon

} // namespace velmora
