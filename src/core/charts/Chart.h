#pragma once

#include "core/charts/ChartValue.h"
#include "core/tracking/DashboardFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// How a series is drawn.
enum class EChartStyle {
    Pie,
    Bars,           // side by side
    StackedBars100, // every category's stack drawn as 100 %
    StackedAreas,
};

// Where the labels of a series stand when they are shown.
enum class ELabelPlacement {
    Hidden,
    InsideSlices,
    ValueEnd, // at the value end of each bar segment
    Centred,  // centred in each bar segment
};

struct CChartPoint {
    // A category text, or a number, or both (the split score chart gives its
    // category points a number on refresh).
    std::optional<std::u16string> category;
    std::optional<std::int64_t> argument;
    CChartValue value;
    CRgb colour;
    // Empty: the label shows the value; a single space hides the label.
    std::u16string label;
    // Shown on hover when the chart has tooltips on; empty shows nothing.
    std::u16string tooltip;

    // The text the point's label shows (empty when there is none).
    std::u16string ShownLabel() const;
};

struct CChartSeries {
    std::u16string name;
    EChartStyle style = EChartStyle::Bars;
    CRgb colour;
    ELabelPlacement labels = ELabelPlacement::Hidden;
    bool markers = false;
    std::vector<CChartPoint> points;
};

// One axis of a diagram. The range is the whole axis; the view range is the
// part on screen. While automatic, a range (or view range) follows the data
// (or the range) and its numbers mean nothing.
struct CChartAxis {
    bool visible = true;
    bool interlaced = false;
    bool zoomable = false;
    bool sideMargins = true;
    bool autoRange = true;
    double minimum = 0;
    double maximum = 0;
    bool autoViewRange = true;
    double viewMinimum = 0;
    double viewMaximum = 0;
    // The narrowest view the user may zoom to; 0 for no limit.
    double zoomLimit = 0;
};

struct CChartDiagram {
    // Pies have no diagram.
    bool present = false;
    // Bars run horizontally.
    bool rotated = false;
    bool zoomAllowed = false;
    bool solidPane = false;
    CChartAxis argument;
    CChartAxis value;
};

struct CChartTitle {
    std::u16string text;
    std::u16string fontFamily = u"Tahoma";
    int pixelHeight = 11;
    int weight = 400;
};

// One chart of the dashboard, as the window draws it.
struct CChart {
    int id = 0;
    CRgb background{255, 255, 255};
    bool legendVisible = false;
    bool tooltips = false;
    std::vector<CChartTitle> titles;
    std::vector<CChartSeries> series;
    CChartDiagram diagram;
};

} // namespace velmora
