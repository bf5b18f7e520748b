/*
 * Replays tracking snapshot files through the dashboard engine with a chart model attached, and
 * after each snapshot prints every chart as one line of JSON. Before each snapshot is read, the
 * timeline timer fires once for each 60-second tick reached since tracking started. The helpers
 * write the titles, the series with their points, and the diagram's two axes. Numeric fields that
 * are automatic or absent become null. --split-hourly switches the model to split score mode
 * before the run starts.
 */
#include "Commands.h"
#include "Json.h"
#include "TrackingRun.h"

#include "core/charts/ChartIds.h"
#include "core/charts/DashboardChartModel.h"

#include <iostream>
#include <string>

namespace velmora::inspect {

namespace {

constexpr TimeSec kTimelineTickSeconds = 60;

// Writes either the number or null, so the pending key always gets exactly one value.
void WriteNumberOrNull(CJson& json, bool present, double value) {
    if (present) {
        json.Value(value);
    } else {
        json.Null();
    }
}

// Values without decimals are written as the scaled integer, and others as a double with ten
// significant digits.
void WriteValue(CJson& json, const CChartValue& value) {
    if (value.Decimals() == 0) {
        json.Value(value.Scaled());
    } else {
        json.Value(value.ToDouble());
    }
}

// A number while the axis has a fixed range (or view), null while automatic.
void WriteAxis(CJson& json, const CChartAxis& axis) {
    // The view bounds count as fixed unless both the range and the view range are automatic. For
    // example, autoRange true with autoViewRange false still prints numbers for view_minimum and
    // view_maximum.
    const bool fixedView = !(axis.autoRange && axis.autoViewRange);
    json.BeginObject();
    json.Key("visible").Value(axis.visible);
    json.Key("interlaced").Value(axis.interlaced);
    json.Key("zoomable").Value(axis.zoomable);
    json.Key("side_margins").Value(axis.sideMargins);
    json.Key("auto_range").Value(axis.autoRange);
    json.Key("minimum").Value(axis.minimum);
    json.Key("maximum");
    // maximum is null under an automatic range, while minimum is always written as a number.
    WriteNumberOrNull(json, !axis.autoRange, axis.maximum);
    json.Key("auto_view_range").Value(axis.autoViewRange);
    json.Key("view_minimum");
    WriteNumberOrNull(json, fixedView, axis.viewMinimum);
    json.Key("view_maximum");
    WriteNumberOrNull(json, fixedView, axis.viewMaximum);
    json.Key("zoom_limit");
    // A zoom limit of zero or less is written as null.
    WriteNumberOrNull(json, axis.zoomLimit > 0, axis.zoomLimit);
    json.EndObject();
}

void WritePoint(CJson& json, const CChartPoint& point) {
    json.BeginObject().Key("category");
    // Category and argument are optional, and absent ones become null.
    if (point.category) {
        json.Value(std::u16string_view(*point.category));
    } else {
        json.Null();
    }
    json.Key("argument");
    if (point.argument) {
        json.Value(*point.argument);
    } else {
        json.Null();
    }
    json.Key("value");
    WriteValue(json, point.value);
    json.Key("label").Value(std::u16string_view(point.label));
    json.Key("tooltip").Value(std::u16string_view(point.tooltip));
    json.EndObject();
}

void WriteChart(CJson& json, const CChart& chart) {
    json.BeginObject().Key("titles").BeginArray();
    for (const auto& title : chart.titles) {
        json.Value(std::u16string_view(title.text));
    }
    json.EndArray().Key("series").BeginArray();
    for (const auto& series : chart.series) {
        json.BeginObject().Key("name").Value(std::u16string_view(series.name));
        json.Key("points").BeginArray();
        for (const auto& point : series.points) {
            WritePoint(json, point);
        }
        json.EndArray().EndObject();
    }
    json.EndArray().Key("axes").BeginObject();
    // Without a diagram, "axes" is an empty object.
    if (chart.diagram.present) {
        json.Key("rotated").Value(chart.diagram.rotated);
        json.Key("zoom_allowed").Value(chart.diagram.zoomAllowed);
        json.Key("argument");
        WriteAxis(json, chart.diagram.argument);
        json.Key("value");
        WriteAxis(json, chart.diagram.value);
    }
    json.EndObject().EndObject();
}

} // namespace

int RunCharts(const CArgs& args, std::ostream& out) {
    CTrackingRun run("charts", args);
    // Without snapshot files, the usage message ends the command with exit code 2.
    if (!run.HasFiles()) {
        std::cerr << "usage: velmora-inspect charts " << CTrackingRun::kUsage
                  << " [--split-hourly]\n";
        return 2;
    }
    CDashboardChartModel model;
    model.SetLanguage(run.Language());
    if (args.Flag("split-hourly")) {
        model.ToggleSplitScoreMode();
    }
    run.Views().charts = &model;
    run.Start();

    // Timer 169 runs from the start of tracking: one tick each 60 s of the
    // clock, each before the snapshot read at or after its time.
    TimeSec nextTick = run.StartTime() + kTimelineTickSeconds;
    CDashboardEngine& engine = run.Engine();
    // The result of Feed becomes the exit code.
    return run.Feed(
        [&](TimeSec time) {
            // Catches up on every tick at or before the snapshot's time. For example, a start of
            // 1000 and a first snapshot at 1130 fire ticks at 1060 and 1120, leaving nextTick at
            // 1180.
            for (; nextTick <= time; nextTick += kTimelineTickSeconds) {
                engine.OnTimelineTimer();
            }
        },
        [&](int index, TimeSec) {
            // A fresh writer per snapshot starts with no comma state, so each snapshot's JSON
            // forms its own line.
            CJson json(out);
            json.BeginObject().Key("snapshot").Value(index).Key("charts").BeginObject();
            // Charts are keyed by their id as text, in the order of chart::kAll.
            for (int id : chart::kAll) {
                json.Key(std::to_string(id));
                WriteChart(json, *model.Find(id));
            }
            json.EndObject().EndObject();
            out << '\n';
        });
}

} // namespace velmora::inspect
