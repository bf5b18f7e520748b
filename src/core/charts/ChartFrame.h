#pragma once

#include "core/charts/Chart.h"

#include <cstdint>
#include <string>

namespace velmora {

// What every dashboard chart shares: the white frame without legend, the
// title font, the team colours and the label convention of the bar charts.
class CChartFrame {
public:
    static constexpr CRgb kGreen{0, 136, 0};
    static constexpr CRgb kBlue{0, 0, 255};
    static constexpr CRgb kRed{255, 0, 0};

    // Team code 1..3 to its colour; black otherwise.
    static CRgb TeamColour(int team);
    // "Green", "Blue", "Red" for team codes 1..3.
    static std::u16string TeamSeriesName(int team);

    // Starts a build: series removed, white background, legend hidden,
    // tooltips as given. Titles and diagram stay.
    static void Restart(CChart& chart, bool tooltips);
    // The chart's only title, in the title font.
    static void SetOnlyTitle(CChart& chart, std::u16string text);
    static CChartSeries Series(std::u16string name, EChartStyle style, CRgb colour,
                               ELabelPlacement labels);
    // A diagram of bars: the value range without side margins.
    static CChartDiagram BarDiagram(bool rotated, bool argumentVisible, bool valueVisible);
    // Bar labels: empty (show the value) unless the value is 0, then a single
    // space (no label).
    static std::u16string BarLabel(const CChartValue& value);
    // Decimal text of a whole number.
    static std::u16string Number(std::int64_t value);
};

} // namespace velmora
