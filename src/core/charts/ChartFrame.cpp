/*
 * Builds what the dashboard charts share: team colours and names, a restarted frame, a single
 * title, series and bar diagrams, and the bar label rule. Every function is static and either
 * returns a new value or edits only the chart passed to it.
 */
#include "core/charts/ChartFrame.h"

#include "core/model/Codes.h"
#include "core/text/TextOps.h"

namespace velmora {

CRgb CChartFrame::TeamColour(int team) {
    switch (team) {
    case kTeamGreen:
        return kGreen;
    case kTeamBlue:
        return kBlue;
    case kTeamRed:
        return kRed;
    default:
        return CRgb{};
    }
}

std::u16string CChartFrame::TeamSeriesName(int team) {
    switch (team) {
    case kTeamGreen:
        return u"Green";
    case kTeamBlue:
        return u"Blue";
    case kTeamRed:
        return u"Red";
    default:
        // An unknown team code gives an empty name, not "Neutral".
        return u"";
    }
}

void CChartFrame::Restart(CChart& chart, bool tooltips) {
    chart.series.clear();
    // Titles and diagram are left in place, so a rebuild keeps axes set earlier unless the caller
    // replaces them.
    chart.background = CRgb{255, 255, 255};
    chart.legendVisible = false;
    chart.tooltips = tooltips;
}

void CChartFrame::SetOnlyTitle(CChart& chart, std::u16string text) {
    chart.titles.clear();
    CChartTitle title;
    title.text = std::move(text);
    chart.titles.push_back(std::move(title));
}

CChartSeries CChartFrame::Series(std::u16string name, EChartStyle style, CRgb colour,
                                 ELabelPlacement labels) {
    CChartSeries series;
    series.name = std::move(name);
    series.style = style;
    series.colour = colour;
    series.labels = labels;
    return series;
}

CChartDiagram CChartFrame::BarDiagram(bool rotated, bool argumentVisible, bool valueVisible) {
    CChartDiagram diagram;
    diagram.present = true;
    diagram.rotated = rotated;
    diagram.argument.visible = argumentVisible;
    diagram.value.visible = valueVisible;
    // Only the value axis loses its side margins; the argument axis keeps its default of true.
    diagram.value.sideMargins = false;
    return diagram;
}

std::u16string CChartFrame::BarLabel(const CChartValue& value) {
    // A zero gets the single space that CChartPoint::ShownLabel turns into no label; a value of 5
    // gets "" so ShownLabel prints "5".
    return value.IsZero() ? u" " : u"";
}

std::u16string CChartFrame::Number(std::int64_t value) {
    return FromLatin1(std::to_string(value));
}

} // namespace velmora
