/*
 * Builds and updates the stacked-area PPT timeline. Build makes three team series and a diagram
 * with fixed, hidden axes. AddPoint appends one point per series and widens the argument axis once
 * the series outgrow it. SetView and ResetView move the user's window over that axis. The growing
 * axis and the view share the same axis fields, so AddPoint decides from viewMaximum == maximum
 * whether the view is pinned to the newest point and should slide along.
 */
#include "core/charts/PptTimeline.h"

#include "core/charts/ChartFrame.h"
#include "core/model/Codes.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// A hidden axis fixed from 0 to maximum, starting with the automatic view over the whole range.
CChartAxis FixedAxis(double maximum) {
    CChartAxis axis;
    axis.visible = false;
    axis.interlaced = false;
    axis.autoRange = false;
    axis.minimum = 0;
    axis.maximum = maximum;
    axis.autoViewRange = true;
    axis.viewMinimum = 0;
    axis.viewMaximum = maximum;
    return axis;
}

// Appending made the series n points long: past the fixed range the axis grows
// to n, and a view that ended at the range's end moves along keeping its width.
void ExtendArgumentAxis(CChartAxis& axis, std::int64_t n) {
    const double end = static_cast<double>(n);
    // Taken before maximum moves: a view whose end equals the old range end counts as following
    // the newest point.
    const bool atEnd = axis.viewMaximum == axis.maximum;
    axis.maximum = end;
    if (axis.autoViewRange) {
        axis.viewMaximum = end;
    }
    // Example: a user view 300..360.1 at n = 361 keeps its width of 60.1 and becomes 300.9..361.
    // Its end again equals maximum, so it keeps sliding.
    if (atEnd) {
        const double width = axis.viewMaximum - axis.viewMinimum;
        axis.autoViewRange = false;
        axis.viewMaximum = end;
        axis.viewMinimum = end - width;
    }
}

} // namespace

void CPptTimeline::Build(CChart& chart) {
    CChartFrame::Restart(chart, false);
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        CChartSeries series =
            CChartFrame::Series(u"Series", EChartStyle::StackedAreas, CChartFrame::TeamColour(team),
                                ELabelPlacement::Hidden);
        series.markers = false;
        chart.series.push_back(std::move(series));
    }
    CChartDiagram diagram;
    diagram.present = true;
    diagram.zoomAllowed = true;
    diagram.solidPane = true;
    diagram.value = FixedAxis(kValueMaximum);
    diagram.value.zoomable = false;
    diagram.argument = FixedAxis(kArgumentMaximum);
    diagram.argument.zoomable = true;
    diagram.argument.zoomLimit = kZoomLimit;
    chart.diagram = diagram;
}

void CPptTimeline::AddPoint(CChart& chart, int green, int blue, int red) {
    if (chart.series.empty()) {
        return;
    }
    const std::array<int, 3> values = {green, blue, red};
    std::int64_t n = 0;
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        CChartSeries& series = chart.series[s];
        // n ends as the last series' length before its append, which is the new point's argument.
        n = static_cast<std::int64_t>(series.points.size());
        CChartPoint point;
        point.argument = n;
        point.value = CChartValue::Whole(s < values.size() ? values[s] : 0);
        point.colour = series.colour;
        series.points.push_back(std::move(point));
    }
    // The fixed range 0..360.1 holds arguments up to 360, so only the point at argument 361 or
    // later extends it.
    if (n > 360 && chart.diagram.present) {
        ExtendArgumentAxis(chart.diagram.argument, n);
    }
}

void CPptTimeline::SetView(CChart& chart, double minimum, double maximum) {
    CChartAxis& axis = chart.diagram.argument;
    // The negated comparison also turns away NaN bounds.
    if (!chart.diagram.present || !axis.zoomable || !(minimum <= maximum)) {
        return;
    }
    const double range = axis.maximum - axis.minimum;
    // The width is at least the zoom limit and at most the whole range, so the clamp below has a
    // valid interval. Example: 100..105 on 0..360.1 becomes 100..110.
    const double width = std::min(range, std::max(maximum - minimum, axis.zoomLimit));
    const double start = std::clamp(minimum, axis.minimum, axis.maximum - width);
    axis.autoViewRange = false;
    axis.viewMinimum = start;
    axis.viewMaximum = start + width;
    // At the end exactly, so that the view follows new points again.
    if (axis.maximum - axis.viewMaximum < 1e-9) {
        axis.viewMaximum = axis.maximum;
    }
}

void CPptTimeline::ResetView(CChart& chart) {
    CChartAxis& axis = chart.diagram.argument;
    axis.autoViewRange = true;
    axis.viewMinimum = axis.minimum;
    axis.viewMaximum = axis.maximum;
}

} // namespace velmora
