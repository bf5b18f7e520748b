#pragma once

#include "core/catalogue/Labels.h"
#include "core/charts/Chart.h"
#include "core/tracking/MatchStatistics.h"

#include <cstdint>
#include <string>

namespace velmora {

// Per team and map the points won by holding objectives beside the points
// won otherwise (kills), over one of two periods: mode 0 since tracking
// started, mode 1 the last hour.
class CSplitScoreChart {
public:
    static constexpr int kSinceTracking = 0;
    static constexpr int kLastHour = 1;

    static void Build(CChart& chart, const CLabels& labels, int language, int mode);
    static void Refresh(CChart& chart, const CSplitSums& sums);
    // The first title, when there is one, names the period.
    static void Retitle(CChart& chart, int language, int mode);
    // The integer part of part × 100 ÷ whole + 0.5 (whole not 0).
    static std::int64_t RoundedPercent(std::int64_t part, std::int64_t whole);
};

} // namespace velmora
