#pragma once

#include "core/charts/Chart.h"

namespace velmora {

// The minute-by-minute PPT of the three teams as stacked areas. The argument
// axis holds 361 points (0..360) before it grows by one a minute; a view that
// shows the newest point follows it, a view the user moved away stays.
class CPptTimeline {
public:
    static constexpr double kArgumentMaximum = 360.1;
    static constexpr double kValueMaximum = 695.1;
    static constexpr double kZoomLimit = 10;

    static void Build(CChart& chart);
    // One point per series (green, blue, red values in series order), at the
    // argument of the series' point count. Nothing without series.
    static void AddPoint(CChart& chart, int green, int blue, int red);
    // The user's zoom or scroll: the view is kept inside the range and at
    // least the zoom limit wide; the automatic view range ends.
    static void SetView(CChart& chart, double minimum, double maximum);
    // Back to the whole range.
    static void ResetView(CChart& chart);
};

} // namespace velmora
