#pragma once

#include <array>

namespace velmora {

// Control ids of the seven charts of the main window.
namespace chart {
inline constexpr int kPptPie = 1021;
inline constexpr int kScoreShares = 1022;
inline constexpr int kPptShares = 1051;
inline constexpr int kHeldObjectives = 1064;
inline constexpr int kOwnership = 1062;
inline constexpr int kPptTimeline = 1061;
inline constexpr int kSplitScore = 1065;

// In the order the dashboard builds them.
inline constexpr std::array<int, 7> kAll = {kPptPie,    kScoreShares, kPptShares, kHeldObjectives,
                                            kOwnership, kPptTimeline, kSplitScore};
} // namespace chart

} // namespace velmora
