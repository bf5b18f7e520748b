/*
 * Renders each dashboard chart in a CChartWidget at its main-window size and checks drawn pixels,
 * hover tooltips, bar label texts and positions, timeline zoom and pan, and that redraws free old
 * series. The fixture gives every widget the same shared CDashboardChartModel. Calling FillModel,
 * ClearAllCharts or a Refresh method on the model therefore changes what each widget draws.
 * FillModel gives every team a nonzero value on every chart. Picture grabs a widget into an image,
 * and CountPixels searches it for exact team colours.
 */
#include "ui/charts/ChartWidget.h"

#include "UiTestApp.h"

#include "core/charts/ChartIds.h"
#include "core/charts/DashboardChartModel.h"
#include "core/model/Codes.h"

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace velmora {
namespace {

// The sizes of the seven chart places of the main window, in pixels.
const std::map<int, QSize> kPlaces = {
    {chart::kPptPie, {149, 148}},     {chart::kScoreShares, {287, 197}},
    {chart::kPptShares, {284, 197}},  {chart::kHeldObjectives, {284, 85}},
    {chart::kOwnership, {582, 62}},   {chart::kPptTimeline, {284, 85}},
    {chart::kSplitScore, {287, 179}},
};

// Green, blue and red, compared by exact pixel value, so only the solid parts of a series count.
const std::vector<QColor> kTeamColours = {QColor(0, 136, 0), QColor(0, 0, 255), QColor(255, 0, 0)};
// Two shades per team for the split score chart, green pair first, then blue, then red.
const std::vector<QColor> kSplitColours = {QColor(0, 102, 0), QColor(0, 170, 0),
                                           QColor(0, 0, 221), QColor(63, 111, 255),
                                           QColor(187, 0, 0), QColor(255, 92, 92)};

// Exact equality of full RGB values with alpha, checked pixel by pixel.
int CountPixels(const QImage& image, const QColor& colour) {
    const QRgb wanted = colour.rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == wanted;
        }
    }
    return count;
}

// Every team has something on every chart.
void FillModel(CDashboardChartModel& model) {
    // All seven charts are built before any is refreshed with data.
    model.BuildPptPie();
    model.BuildScoreShareChart();
    model.BuildPptShareChart();
    model.BuildPptTimeline();
    model.BuildHeldObjectivesChart();
    model.BuildSplitScoreChart();
    model.BuildOwnershipStrip();

    // The pie gets one value per team: green 245, blue 160, red 290.
    model.RefreshPptPie(245, 160, 290);
    CMatchStatistics stats;
    // Teams are 1 to 3 and map 0 is the total. A share of 333 is labelled "33.3" and 250 is
    // labelled "25". Points per tick are 50, 60 and 70 for the three teams.
    for (std::size_t team = 1; team <= 3; ++team) {
        for (std::size_t map = 0; map <= 4; ++map) {
            stats.scoreShare[map][team] = map == 0 ? 333 : 250;
            stats.score[map][team] = 1000;
            stats.ppt[map][team] = static_cast<int>(40 + 10 * team);
        }
        CTeamCounts& counts = stats.counts[team];
        counts.camps = 3;
        counts.towers = 4;
        counts.keeps = 1;
        // Only red holds a castle.
        counts.castles = team == kTeamRed ? 1 : 0;
        counts.ruins = 2;
        counts.bloodlust = 1;
        counts.guildClaims = 2;
        // Split score data for maps 1 to 4. A kill score of 500 against an objective score of 900
        // is 500 / 1400, about 36%, which the tooltip test expects.
        for (std::size_t map = 1; map <= 4; ++map) {
            stats.lastHour.objective[map][team] = 300;
            stats.lastHour.kill[map][team] = 100;
            stats.sinceTracking.objective[map][team] = 900;
            stats.sinceTracking.kill[map][team] = 500;
        }
    }
    model.RefreshScoreShareChart(stats);
    model.RefreshPptShareChart(stats);
    model.RefreshHeldObjectivesChart(stats.counts);
    model.RefreshSplitScoreChart(stats.sinceTracking, stats.lastHour);
    ObjectiveTable objectives;
    // Each of objectives 1 to 76 has held times of 3600, 7200 and 1800 seconds for green, blue and
    // red.
    for (std::size_t id = 1; id <= 76; ++id) {
        objectives[id].name = u"Objective";
        objectives[id].heldGreen = 3600;
        objectives[id].heldBlue = 7200;
        objectives[id].heldRed = 1800;
    }
    model.RefreshOwnershipStrip(objectives, 0);
    // Two hundred identical timeline points give the timeline a range to zoom and drag.
    for (int minute = 0; minute < 200; ++minute) {
        model.AddTimelinePoint(245, 160, 290);
    }
}

class ChartWidgetTest : public test::CUiTest {
protected:
    // One widget per chart place, each sized as in the main window so grabbed images have known
    // sizes.
    void SetUp() override {
        model = std::make_shared<CDashboardChartModel>();
        for (const auto& [id, size] : kPlaces) {
            auto widget = std::make_unique<CChartWidget>(model, id);
            widget->resize(size);
            widgets[id] = std::move(widget);
        }
    }

    QImage Picture(int id) { return widgets.at(id)->grab().toImage(); }

    // The chart library's view inside a chart widget, for mouse input.
    QWidget* Viewport(int id) {
        // nullptr when the widget has no graphics view, which the mouse tests assert against.
        auto* view = widgets.at(id)->findChild<QGraphicsView*>();
        return view ? view->viewport() : nullptr;
    }

    // Reads the timeline's view range from the model, so mouse tests check the state the widget
    // wrote back.
    const CChartAxis& TimelineAxis() const {
        return model->Find(chart::kPptTimeline)->diagram.argument;
    }

    std::shared_ptr<CDashboardChartModel> model;
    std::map<int, std::unique_ptr<CChartWidget>> widgets;
};

TEST_F(ChartWidgetTest, EveryChartDrawsItsSeriesInTheirColoursOnWhite) {
    FillModel(*model);
    for (const auto& [id, size] : kPlaces) {
        const QImage picture = Picture(id);
        ASSERT_EQ(picture.size(), size) << id;
        const auto& colours = id == chart::kSplitScore ? kSplitColours : kTeamColours;
        for (const QColor& colour : colours) {
            // At least 20 pixels of each colour, and at least a twentieth of the image white. For
            // the 149 x 148 pie, that is 1102 of 22052 pixels.
            EXPECT_GE(CountPixels(picture, colour), 20) << id << " " << colour.name();
        }
        EXPECT_GE(CountPixels(picture, Qt::white), picture.width() * picture.height() / 20) << id;
    }
}

TEST_F(ChartWidgetTest, EmptiedChartsDrawNoSeries) {
    FillModel(*model);
    model->ClearAllCharts();
    for (const auto& [id, size] : kPlaces) {
        const QImage picture = Picture(id);
        // The split chart's middle shades are not checked here, only the three team colours.
        for (const QColor& colour : kTeamColours) {
            EXPECT_EQ(CountPixels(picture, colour), 0) << id << " " << colour.name();
        }
    }
}

TEST_F(ChartWidgetTest, HoverShowsThePointsTooltipWhereTheChartHasTooltips) {
    FillModel(*model);
    widgets.at(chart::kHeldObjectives)->show();
    // The text comes from counts.keeps, which is 1 for every team.
    widgets.at(chart::kHeldObjectives)->HoverPoint(1, 2, true); // blue keeps
    EXPECT_EQ(QToolTip::text(), "1 Keeps");
    widgets.at(chart::kHeldObjectives)->HoverPoint(1, 2, false);
    // Ending the hover must close the tooltip within the event processing the helper allows.
    EXPECT_TRUE(test::ProcessEventsUntil([] { return !QToolTip::isVisible(); }));

    widgets.at(chart::kSplitScore)->show();
    widgets.at(chart::kSplitScore)->HoverPoint(3, 0, true); // Blue2, map 1
    EXPECT_EQ(QToolTip::text(), "Kill Score 500 (36%)");

    // The PPT pie has tooltips off.
    widgets.at(chart::kPptPie)->show();
    // The pie's hover must never leave a tooltip visible.
    widgets.at(chart::kPptPie)->HoverPoint(0, 1, true);
    EXPECT_TRUE(test::ProcessEventsUntil([] { return !QToolTip::isVisible(); }));
}

// A snapshot redraws every chart: a tooltip of another window stays open, the
// chart's own point tooltip (of a point that may have moved) closes.
TEST_F(ChartWidgetTest, RedrawLeavesAnotherWindowsTooltipOpen) {
    FillModel(*model);
    QWidget other;
    other.resize(200, 100);
    other.show();
    CChartWidget& held = *widgets.at(chart::kHeldObjectives);
    held.show();
    // Both windows must be exposed before a tooltip can show over them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&held));
    QToolTip::showText(other.mapToGlobal(QPoint(20, 20)), "Overlook (Red)", &other);
    ASSERT_TRUE(QToolTip::isVisible());
    model->ClearAllCharts();
    FillModel(*model);
    // A closed tooltip goes after a short delay: longer than that, it is still there.
    QTest::qWait(500);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Overlook (Red)");

    held.HoverPoint(1, 2, true);
    ASSERT_EQ(QToolTip::text(), "1 Keeps");
    // Refreshing the chart under the tooltip with empty counts closes that chart's own tooltip.
    model->RefreshHeldObjectivesChart({});
    EXPECT_TRUE(test::ProcessEventsUntil([] { return !QToolTip::isVisible(); }));
}

TEST_F(ChartWidgetTest, BarLabelsAreTheModelsTextsInsideTheWidget) {
    FillModel(*model);
    for (const auto& [id, size] : kPlaces) {
        Picture(id); // lays the charts out
    }
    // Score shares run horizontally: in the Total row the green segment ends
    // left of the blue one, which ends left of the red one.
    const auto shares = widgets.at(chart::kScoreShares)->BarLabels();
    // Three teams across five rows (maps 0 to 4): three "33.3" labels from the total row and
    // twelve "25".
    ASSERT_EQ(shares.size(), 15u);
    const QRectF inside(QPointF(0, 0), QSizeF(kPlaces.at(chart::kScoreShares)));
    std::vector<qreal> totalRow;
    for (const auto& [text, anchor] : shares) {
        // Every label anchor lies inside the widget's own rectangle.
        EXPECT_TRUE(inside.contains(anchor)) << text;
        if (text == "33.3") {
            totalRow.push_back(anchor.x());
        } else {
            EXPECT_EQ(text, "25");
        }
    }
    ASSERT_EQ(totalRow.size(), 3u);
    EXPECT_LT(totalRow[0], totalRow[1]);
    EXPECT_LT(totalRow[1], totalRow[2]);

    // PPT shares stand upright, labels centred in the segments: the same
    // category's labels share x and climb from green to red.
    const auto ppt = widgets.at(chart::kPptShares)->BarLabels();
    ASSERT_EQ(ppt.size(), 15u);
    // Labels come five per team: 0, 5 and 10 are green, blue and red of the first category.
    // Green's "50" is 40 + 10. Screen y grows downwards, so the label higher up the stack has the
    // smaller y.
    EXPECT_EQ(ppt[0].first, "50");
    EXPECT_DOUBLE_EQ(ppt[0].second.x(), ppt[5].second.x());
    EXPECT_GT(ppt[0].second.y(), ppt[5].second.y());
    EXPECT_GT(ppt[5].second.y(), ppt[10].second.y());

    // Held objectives, ownership and split score keep their labels hidden.
    EXPECT_TRUE(widgets.at(chart::kHeldObjectives)->BarLabels().empty());
    EXPECT_TRUE(widgets.at(chart::kSplitScore)->BarLabels().empty());
}

TEST_F(ChartWidgetTest, WheelAndDragMoveTheTimelineViewAndDoubleClickRestoresIt) {
    FillModel(*model);
    auto& timeline = *widgets.at(chart::kPptTimeline);
    timeline.show();
    QWidget* viewport = Viewport(chart::kPptTimeline);
    ASSERT_NE(viewport, nullptr);
    const QPointF middle(viewport->width() / 2.0, viewport->height() / 2.0);

    // One wheel notch (120) away from the user turns auto range off and divides the view width by
    // 1.25.
    QWheelEvent zoomIn(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &zoomIn);
    EXPECT_FALSE(TimelineAxis().autoViewRange);
    const double width = TimelineAxis().viewMaximum - TimelineAxis().viewMinimum;
    EXPECT_NEAR(width, 360.1 / 1.25, 1e-6);

    const double before = TimelineAxis().viewMinimum;
    QMouseEvent press(QEvent::MouseButtonPress, middle, viewport->mapToGlobal(middle),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A 30-pixel drag to the left moves the view but must keep its width.
    const QPointF left = middle - QPointF(30, 0);
    QMouseEvent move(QEvent::MouseMove, left, viewport->mapToGlobal(left), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, left, viewport->mapToGlobal(left),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &move);
    QApplication::sendEvent(viewport, &release);
    // Dragged to the left: later minutes come into view, the width stays.
    EXPECT_GT(TimelineAxis().viewMinimum, before);
    EXPECT_NEAR(TimelineAxis().viewMaximum - TimelineAxis().viewMinimum, width, 1e-6);

    QMouseEvent twice(QEvent::MouseButtonDblClick, middle, viewport->mapToGlobal(middle),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A double click hands the range back to auto.
    QApplication::sendEvent(viewport, &twice);
    EXPECT_TRUE(TimelineAxis().autoViewRange);

    // Other charts do not zoom.
    QWidget* shares = Viewport(chart::kScoreShares);
    ASSERT_NE(shares, nullptr);
    // The same wheel event on another chart must leave the timeline in auto range.
    QApplication::sendEvent(shares, &zoomIn);
    EXPECT_TRUE(TimelineAxis().autoViewRange);
}

// The stacked areas are drawn again on every new minute: the lines that
// bound the old areas must go with them, or each redraw keeps a copy of the
// whole timeline.
TEST_F(ChartWidgetTest, RedrawingTheTimelineFreesTheLinesOfTheOldAreas) {
    const std::pair<const char*, std::function<void(CDashboardChartModel&)>> redraws[] = {
        {"a new minute", [](CDashboardChartModel& m) { m.AddTimelinePoint(250, 170, 280); }},
        {"a zoom", [](CDashboardChartModel& m) { m.SetTimelineView(20, 120); }},
        {"emptied charts", [](CDashboardChartModel& m) { m.ClearAllCharts(); }},
    };
    for (const auto& [what, redraw] : redraws) {
        FillModel(*model);
        auto* view = widgets.at(chart::kPptTimeline)->findChild<QChartView*>();
        ASSERT_NE(view, nullptr);
        std::vector<QPointer<QLineSeries>> lines;
        // Each stacked area owns an upper and a lower line series. Six lines means the three team
        // areas.
        for (QAbstractSeries* series : view->chart()->series()) {
            if (auto* area = qobject_cast<QAreaSeries*>(series)) {
                lines.emplace_back(area->upperSeries());
                lines.emplace_back(area->lowerSeries());
            }
        }
        ASSERT_EQ(lines.size(), 6u) << what;
        redraw(*model);
        // QPointer turns null once its QLineSeries is deleted, so every old bound must be gone
        // after the redraw.
        for (const QPointer<QLineSeries>& line : lines) {
            EXPECT_TRUE(line.isNull()) << what;
        }
    }
}

} // namespace
} // namespace velmora
