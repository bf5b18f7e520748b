/*
 * Translates the model's chart description into Qt Charts objects. Fill first deletes every series
 * and axis left on the target, styles the frame and title, and then picks one builder from the
 * style of the first series. That builder makes a pie from the first series alone, one bar series
 * holding a set per model series, or stacked areas. Bar value ranges run from 0 to 100 or from 0
 * to the highest value. Area ranges come from ViewMinimum and ViewMaximum, which the canvas also
 * uses for zoom and pan.
 */
#include "ui/charts/QtChartBuilder.h"

#include <QPen>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QHorizontalPercentBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPercentBarSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace velmora {

namespace {

// The grey look: frame, pane, axis and grid colours.
const QColor kContentBorder(133, 133, 133);
const QColor kDiagramBorder(192, 192, 192);
const QColor kAxisLine(119, 119, 119);
const QColor kGrid(233, 233, 233);
const QColor kMinorGrid(243, 243, 243);
// Slice borders are white at 130 of 255 opacity, so neighbouring slices are parted by a light
// seam.
const QColor kSliceBorder(255, 255, 255, 130);

QString ToQt(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Every axis gets the same grey look and the shared text font, with its title hidden;
// visible=false hides the whole axis.
void StyleAxis(QAbstractAxis& axis, bool visible) {
    axis.setVisible(visible);
    axis.setLabelsFont(CQtChartBuilder::TextFont());
    axis.setLabelsColor(Qt::black);
    axis.setLinePenColor(kAxisLine);
    axis.setGridLineColor(kGrid);
    axis.setMinorGridLineColor(kMinorGrid);
    axis.setTitleVisible(false);
}

// removeAllSeries deletes the series, but removeAxis only hands each axis back, so each one is
// deleted here. Without this step every Fill would leave the old axes behind.
void ClearChart(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

// Only the first title is shown. With no titles, the title is set empty so an earlier one does not
// stay. The plot-area background shows only when the chart has a diagram.
void ApplyFrame(QChart& chart, const CChart& source) {
    chart.setBackgroundBrush(CQtChartBuilder::Colour(source.background));
    chart.setBackgroundPen(QPen(kContentBorder));
    chart.setBackgroundRoundness(0);
    chart.legend()->setVisible(source.legendVisible);
    if (source.titles.empty()) {
        chart.setTitle(QString());
    } else {
        chart.setTitle(ToQt(source.titles.front().text));
        chart.setTitleFont(CQtChartBuilder::TitleFont(source.titles.front()));
        chart.setTitleBrush(Qt::black);
    }
    chart.setPlotAreaBackgroundVisible(source.diagram.present);
    chart.setPlotAreaBackgroundBrush(Qt::white);
    chart.setPlotAreaBackgroundPen(QPen(kDiagramBorder));
}

// Slices are appended in point order, so slice j is point j, which the hover lambdas rely on. A
// slice label shows only when the series shows labels, the text is not empty and the value is not
// zero.
void AddPie(QChart& chart, const CChartSeries& source) {
    auto* pie = new QPieSeries;
    for (const CChartPoint& point : source.points) {
        auto* slice = pie->append(QString(), point.value.ToDouble());
        slice->setBrush(CQtChartBuilder::Colour(point.colour));
        slice->setPen(QPen(kSliceBorder));
        const QString label = ToQt(point.ShownLabel());
        slice->setLabel(label);
        slice->setLabelFont(CQtChartBuilder::TextFont());
        slice->setLabelColor(Qt::white);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setLabelVisible(source.labels != ELabelPlacement::Hidden && !label.isEmpty() &&
                               !point.value.IsZero());
    }
    // The pie takes 0.95 of the available space, leaving a thin edge.
    pie->setPieSize(0.95);
    chart.addSeries(pie);
}

// StackedBars100 maps to Qt's percent series, which stacks each category up to 100. Any other
// style gives side-by-side bars. rotated picks the horizontal variants.
QAbstractBarSeries* NewBarSeries(EChartStyle style, bool rotated) {
    if (style == EChartStyle::StackedBars100) {
        return rotated ? static_cast<QAbstractBarSeries*>(new QHorizontalPercentBarSeries)
                       : new QPercentBarSeries;
    }
    return rotated ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries) : new QBarSeries;
}

// The value range of side-by-side bars without margins: 0 to the highest bar.
double HighestValue(const CChart& source) {
    double highest = 0;
    for (const auto& series : source.series) {
        for (const auto& point : series.points) {
            highest = std::max(highest, point.value.ToDouble());
        }
    }
    // Data that is all zero or negative still gets the range 0 to 1, so the value axis has a span.
    return highest > 0 ? highest : 1;
}

// Each model series becomes one set in order, so set i is series i, and the first series' style
// alone picks the bar type. Category names come from the first series' points: the category text
// if present, else the argument number, else 0.
void AddBars(QChart& chart, const CChart& source) {
    const CChartDiagram& diagram = source.diagram;
    const EChartStyle style = source.series.front().style;
    QAbstractBarSeries* bars = NewBarSeries(style, diagram.rotated);
    // Labels come from the model's label texts, drawn over the chart.
    bars->setLabelsVisible(false);
    for (const CChartSeries& series : source.series) {
        auto* set = new QBarSet(ToQt(series.name));
        const QColor colour = CQtChartBuilder::Colour(series.colour);
        set->setColor(colour);
        set->setBorderColor(colour);
        for (const CChartPoint& point : series.points) {
            set->append(point.value.ToDouble());
        }
        bars->append(set);
    }
    chart.addSeries(bars);

    auto* categories = new QBarCategoryAxis;
    for (const CChartPoint& point : source.series.front().points) {
        categories->append(point.category ? ToQt(*point.category)
                                          : QString::number(point.argument.value_or(0)));
    }
    StyleAxis(*categories, diagram.argument.visible);
    categories->setGridLineVisible(false);
    // The places are small: whole words, even when they touch.
    categories->setTruncateLabels(false);
    auto* values = new QValueAxis;
    // Percent bars always run from 0 to 100; side-by-side bars run from 0 to the highest value,
    // with no headroom.
    values->setRange(0, style == EChartStyle::StackedBars100 ? 100 : HighestValue(source));
    StyleAxis(*values, diagram.value.visible);
    // %g prints values such as 50 and 0.5 without trailing zeros.
    values->setLabelFormat("%g");
    // Three ticks fit the lowest chart (85 pixels).
    values->setTickCount(3);
    // Horizontal bars put the categories on the left and the values at the bottom; upright bars
    // put them the other way round.
    const Qt::Alignment argumentSide = diagram.rotated ? Qt::AlignLeft : Qt::AlignBottom;
    const Qt::Alignment valueSide = diagram.rotated ? Qt::AlignBottom : Qt::AlignLeft;
    chart.addAxis(categories, argumentSide);
    chart.addAxis(values, valueSide);
    bars->attachAxis(categories);
    bars->attachAxis(values);
}

// Stacks the areas by hand. below holds, for each point index, the sum of all earlier series. Each
// area is filled between that running sum and the sum after this series is added. Example: values
// 2 and 3 at index 0 give a first area from 0 to 2 and a second from 2 to 5.
void AddStackedAreas(QChart& chart, const CChart& source) {
    const CChartDiagram& diagram = source.diagram;
    auto* arguments = new QValueAxis;
    arguments->setRange(CQtChartBuilder::ViewMinimum(diagram.argument),
                        CQtChartBuilder::ViewMaximum(diagram.argument));
    StyleAxis(*arguments, diagram.argument.visible);
    auto* values = new QValueAxis;
    values->setRange(CQtChartBuilder::ViewMinimum(diagram.value),
                     CQtChartBuilder::ViewMaximum(diagram.value));
    StyleAxis(*values, diagram.value.visible);
    chart.addAxis(arguments, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);

    std::vector<double> below;
    for (const CChartSeries& series : source.series) {
        auto* lower = new QLineSeries;
        auto* upper = new QLineSeries;
        // below grows to the longest series so far, and new slots start at 0. A shorter series
        // leaves the later slots as they were.
        below.resize(std::max(below.size(), series.points.size()), 0.0);
        for (std::size_t i = 0; i < series.points.size(); ++i) {
            const CChartPoint& point = series.points[i];
            // A point with no argument sits at its index.
            const double x = static_cast<double>(point.argument ? *point.argument
                                                                : static_cast<std::int64_t>(i));
            lower->append(x, below[i]);
            below[i] += point.value.ToDouble();
            upper->append(x, below[i]);
        }
        auto* area = new QAreaSeries(upper, lower);
        // The area does not own its lines: without a parent they would outlive
        // every redraw of the chart.
        upper->setParent(area);
        lower->setParent(area);
        const QColor colour = CQtChartBuilder::Colour(series.colour);
        area->setColor(colour);
        area->setBorderColor(colour);
        area->setPointsVisible(series.markers);
        // Areas use Qt's own point labels, because BarLabels paints labels only for bar charts.
        area->setPointLabelsVisible(series.labels != ELabelPlacement::Hidden);
        chart.addSeries(area);
        area->attachAxis(arguments);
        area->attachAxis(values);
    }
}

} // namespace

// A chart with no series keeps only its frame and title. The first series' style picks the builder
// for the whole chart.
void CQtChartBuilder::Fill(QChart& target, const CChart& source) {
    ClearChart(target);
    ApplyFrame(target, source);
    if (source.series.empty()) {
        return;
    }
    switch (source.series.front().style) {
    case EChartStyle::Pie:
        AddPie(target, source.series.front());
        break;
    case EChartStyle::Bars:
    case EChartStyle::StackedBars100:
        AddBars(target, source);
        break;
    case EChartStyle::StackedAreas:
        AddStackedAreas(target, source);
        break;
    }
}

// Axis labels, pie labels and the painted bar labels all use this font, so they match.
QFont CQtChartBuilder::TextFont() {
    QFont font("Tahoma");
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    return font;
}

// title.weight is cast to QFont::Weight as it stands, so it must already use Qt's weight scale.
QFont CQtChartBuilder::TitleFont(const CChartTitle& title) {
    QFont font(ToQt(title.fontFamily));
    font.setPixelSize(title.pixelHeight);
    font.setWeight(static_cast<QFont::Weight>(title.weight));
    return font;
}

QColor CQtChartBuilder::Colour(CRgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// With autoViewRange on, the whole axis range shows and the stored view range is ignored.
double CQtChartBuilder::ViewMinimum(const CChartAxis& axis) {
    return axis.autoViewRange ? axis.minimum : axis.viewMinimum;
}

double CQtChartBuilder::ViewMaximum(const CChartAxis& axis) {
    return axis.autoViewRange ? axis.maximum : axis.viewMaximum;
}

} // namespace velmora
