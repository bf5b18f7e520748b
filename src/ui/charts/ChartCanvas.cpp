/*
 * Shows one chart of a shared dashboard model in a Qt Charts view and adds what the library does
 * not do here. Rebuild refills the QChart through CQtChartBuilder, then wires each bar set's and
 * pie slice's hover signal to HoverPoint, which looks the point up in the model and shows its
 * translated tooltip. drawForeground paints the bar labels itself, placing each one from the model
 * values so it lands on the bar Qt draws. Wheel, drag and double-click on a zoomable timeline
 * never move the axes here: they write a new view range into the model, and the axes change only
 * when the chart is rebuilt from it.
 */
#include "ui/charts/ChartCanvas.h"

#include "platform/CoreTexts.h"
#include "ui/charts/QtChartBuilder.h"

#include <QCursor>
#include <QGraphicsLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Each wheel step scales the visible span by this factor. Scrolling in multiplies it by 1/1.25, so
// a 100-unit span becomes 80. Scrolling out multiplies it by 1.25, so 100 becomes 125.
constexpr double kZoomStep = 1.25;
// Side-by-side label anchors split this width evenly among the series, so they line up with the
// bars Qt draws.
constexpr double kBarWidth = 0.5; // Qt's default share of a category

// The size is passed explicitly, so the text is taken as the string's full length of UTF-16 code
// units.
QString ToQt(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The segment of a series in a category, in value units: [from, to].
struct CSegment {
    double from = 0;
    double to = 0;
    double offset = 0; // along the category, from its centre
};

// Places one series' share of a category on the 0 to 100 scale of a percent bar. It sums every
// series' value at point, counting negatives and missing points as 0, and uses the sum of the
// series before this one as the start. Example: values 2, 3 and 5 give series 1 the segment 20 to
// 50.
CSegment StackedSegment(const CChart& chart, std::size_t series, std::size_t point) {
    double total = 0;
    double before = 0;
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const auto& points = chart.series[s].points;
        const double value =
            point < points.size() ? std::max(0.0, points[point].value.ToDouble()) : 0.0;
        total += value;
        if (s < series) {
            before += value;
        }
    }
    const double value = std::max(0.0, chart.series[series].points[point].value.ToDouble());
    // Guards the division: a category whose values are all zero yields the empty segment 0 to 0,
    // so its labels sit at the axis.
    if (total <= 0) {
        return {};
    }
    return {100 * before / total, 100 * (before + value) / total, 0};
}

// Splits kBarWidth evenly among the series and returns the centre of this series' slot, measured
// from the category centre; the bar runs from 0 to the raw value. Example: with 2 series each bar
// is 0.25 wide, so series 0 sits at -0.125 and series 1 at +0.125.
CSegment SideBySideSegment(const CChart& chart, std::size_t series, std::size_t point) {
    const double count = static_cast<double>(chart.series.size());
    const double width = kBarWidth / count;
    const double offset = -kBarWidth / 2 + (static_cast<double>(series) + 0.5) * width;
    return {0, chart.series[series].points[point].value.ToDouble(), offset};
}

} // namespace

CChartCanvas::CChartCanvas(std::shared_ptr<CDashboardChartModel> model, int controlId,
                           QWidget* parent)
    : QChartView(parent), model_(std::move(model)), controlId_(controlId) {
    setRenderHint(QPainter::Antialiasing, true);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    QChart* canvas = chart();
    canvas->setMargins(QMargins(2, 2, 2, 2));
    canvas->layout()->setContentsMargins(0, 0, 0, 0);
    // With animation off, the bars stand at their final places as soon as they are drawn, which is
    // where BarLabels maps the model values.
    canvas->setAnimationOptions(QChart::NoAnimation);
    Rebuild();
}

// Dereferences the model's entry for controlId_ without a check, so the model must hold a chart
// with that id for as long as this view lives.
const CChart& CChartCanvas::Source() const {
    return *model_->Find(controlId_);
}

// Hides this chart's tooltip first because Fill deletes the series that would otherwise report the
// hover's end. Hover is then reconnected, since the bar sets and slices are new objects after
// every Fill.
void CChartCanvas::Rebuild() {
    HideOwnToolTip();
    CQtChartBuilder::Fill(*chart(), Source());
    ConnectHover();
    // Repaints so that drawForeground recomputes the labels against the new series.
    viewport()->update();
}

// Only bar and pie series report hovers; area series get no tooltip. Each lambda captures the set
// or slice index, which equals the model's series or point index because the builder keeps model
// order. Every pie hover maps to series 0. The connections go away with the series that Fill
// deletes, so calling this after each Fill does not double them.
void CChartCanvas::ConnectHover() {
    for (QAbstractSeries* series : chart()->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            const QList<QBarSet*> sets = bars->barSets();
            for (int s = 0; s < sets.size(); ++s) {
                connect(sets[s], &QBarSet::hovered, this,
                        [this, s](bool entered, int index) { HoverPoint(s, index, entered); });
            }
        } else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            const QList<QPieSlice*> slices = pie->slices();
            for (int p = 0; p < slices.size(); ++p) {
                connect(slices[p], &QPieSlice::hovered, this,
                        [this, p](bool entered) { HoverPoint(0, p, entered); });
            }
        }
    }
}

// Indices come from the hover lambdas or from CChartWidget callers, so they are checked against
// the model before use. A leave, a chart with tooltips off, an index out of range or an empty
// point tooltip all hide this chart's own tooltip instead.
void CChartCanvas::HoverPoint(int series, int point, bool entered) {
    const CChart& source = Source();
    if (!entered || !source.tooltips || series < 0 || point < 0 ||
        static_cast<std::size_t>(series) >= source.series.size() ||
        static_cast<std::size_t>(point) >= source.series[series].points.size()) {
        HideOwnToolTip();
        return;
    }
    const std::u16string& text = source.series[static_cast<std::size_t>(series)]
                                     .points[static_cast<std::size_t>(point)]
                                     .tooltip;
    if (text.empty()) {
        HideOwnToolTip();
        return;
    }
    // The text is kept so viewportEvent can show it again and HideOwnToolTip can tell it apart
    // from another window's tooltip.
    pointToolTip_ = CCoreTexts::Translate(text);
    QToolTip::showText(QCursor::pos(), pointToolTip_, this);
}

void CChartCanvas::HideOwnToolTip() {
    // The tooltip is shared by every window: another's (the map's, a list's)
    // stays open while the charts are redrawn.
    if (!pointToolTip_.isEmpty() && QToolTip::isVisible() && QToolTip::text() == pointToolTip_) {
        QToolTip::hideText();
    }
    // The text is cleared even when the visible tooltip belongs to another window, so
    // viewportEvent stops reissuing it.
    pointToolTip_.clear();
}

bool CChartCanvas::viewportEvent(QEvent* event) {
    // While a point is hovered, the view's own ToolTip event is answered with the point's text and
    // consumed, so it does not replace that text.
    if (event->type() == QEvent::ToolTip && !pointToolTip_.isEmpty()) {
        QToolTip::showText(QCursor::pos(), pointToolTip_, this);
        return true;
    }
    return QChartView::viewportEvent(event);
}

// Anchors are positions from mapToPosition against drawn[0], the single bar series that Fill adds.
// For each labelled point, the value coordinate is the segment's midpoint for Centred and its far
// end otherwise. The category coordinate is the point index plus the series offset. Example:
// side-by-side series 1 of 2, value 8, ValueEnd, point 3 maps (3.125, 8), or (8, 3.125) when
// rotated.
std::vector<CDrawnLabel> CChartCanvas::BarLabels() const {
    std::vector<CDrawnLabel> labels;
    const CChart& source = Source();
    const QList<QAbstractSeries*> drawn = chart()->series();
    // Pie and area charts, and charts with no series, get no painted labels; pie labels are drawn
    // by Qt on the slices.
    if (source.series.empty() || drawn.isEmpty() || !qobject_cast<QAbstractBarSeries*>(drawn[0])) {
        return labels;
    }
    const bool rotated = source.diagram.rotated;
    for (std::size_t s = 0; s < source.series.size(); ++s) {
        const CChartSeries& series = source.series[s];
        if (series.labels == ELabelPlacement::Hidden) {
            continue;
        }
        for (std::size_t p = 0; p < series.points.size(); ++p) {
            const QString text = ToQt(series.points[p].ShownLabel());
            if (text.isEmpty()) {
                continue;
            }
            const CSegment segment = series.style == EChartStyle::StackedBars100
                                         ? StackedSegment(source, s, p)
                                         : SideBySideSegment(source, s, p);
            const double value = series.labels == ELabelPlacement::Centred
                                     ? (segment.from + segment.to) / 2
                                     : segment.to;
            const double category = static_cast<double>(p) + segment.offset;
            // Rotated charts draw horizontal bars, so the value runs along x and the category
            // along y.
            const QPointF at = rotated ? QPointF(value, category) : QPointF(category, value);
            labels.push_back({text, chart()->mapToPosition(at, drawn[0])});
        }
    }
    return labels;
}

// Labels are recomputed at every paint, so they follow resizes and view changes without stored
// state. Each label gets a box 4 pixels wider than its text, filled with white at 200 of 255
// opacity, so it stays readable over any bar colour.
void CChartCanvas::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    const std::vector<CDrawnLabel> labels = BarLabels();
    if (labels.empty()) {
        return;
    }
    const CChart& source = Source();
    painter->save();
    painter->setFont(CQtChartBuilder::TextFont());
    const QFontMetricsF metrics(painter->font());
    for (const CDrawnLabel& label : labels) {
        const QSizeF size(metrics.horizontalAdvance(label.text) + 4, metrics.height());
        QRectF box(QPointF(), size);
        box.moveCenter(label.anchor);
        // Labels at the value end stand inside the end of their segment.
        if (source.series.front().labels == ELabelPlacement::ValueEnd) {
            // Rotated bars grow to the right, so the box ends 1 pixel left of the bar's end.
            // Upright bars grow upwards, so the box starts 1 pixel below the bar's top.
            if (source.diagram.rotated) {
                box.moveRight(label.anchor.x() - 1);
            } else {
                box.moveTop(label.anchor.y() + 1);
            }
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 200));
        painter->drawRect(box);
        painter->setPen(Qt::black);
        painter->drawText(box, Qt::AlignCenter, label.text);
    }
    painter->restore();
}

// Wheel, drag and double-click act only when the chart has a diagram that allows zoom, its
// argument axis is zoomable and there is at least one series. Otherwise each handler passes the
// event on to QChartView.
bool CChartCanvas::Zoomable() const {
    const CChart& source = Source();
    return source.diagram.present && source.diagram.zoomAllowed &&
           source.diagram.argument.zoomable && !source.series.empty();
}

// Divides the visible argument span by the plot width: a span of 600 over 300 pixels gives 2. A
// plot with no width gives 0, so zoom and pan then move nothing instead of dividing by zero.
double CChartCanvas::ArgumentsPerPixel() const {
    const CChartAxis& axis = Source().diagram.argument;
    const double width = chart()->plotArea().width();
    const double span = CQtChartBuilder::ViewMaximum(axis) - CQtChartBuilder::ViewMinimum(axis);
    return width > 0 ? span / width : 0;
}

void CChartCanvas::wheelEvent(QWheelEvent* event) {
    if (!Zoomable() || event->angleDelta().y() == 0) {
        QChartView::wheelEvent(event);
        return;
    }
    const CChartAxis& axis = Source().diagram.argument;
    const double minimum = CQtChartBuilder::ViewMinimum(axis);
    const double maximum = CQtChartBuilder::ViewMaximum(axis);
    // A positive y delta narrows the span and a negative one widens it. Only the sign is used, so
    // every event is exactly one step.
    const double factor = event->angleDelta().y() > 0 ? 1 / kZoomStep : kZoomStep;
    // Zoom about the argument under the cursor.
    const double x = event->position().x() - chart()->plotArea().left();
    const double centre =
        minimum + std::clamp(x, 0.0, chart()->plotArea().width()) * ArgumentsPerPixel();
    model_->SetTimelineView(centre - (centre - minimum) * factor,
                            centre + (maximum - centre) * factor);
    event->accept();
}

void CChartCanvas::mousePressEvent(QMouseEvent* event) {
    if (!Zoomable() || event->button() != Qt::LeftButton) {
        QChartView::mousePressEvent(event);
        return;
    }
    const CChartAxis& axis = Source().diagram.argument;
    dragging_ = true;
    // The press pixel and the view range are saved, so each move shifts from this snapshot by the
    // total distance dragged, not from the last move.
    dragStartX_ = event->position().x();
    dragViewMinimum_ = CQtChartBuilder::ViewMinimum(axis);
    dragViewMaximum_ = CQtChartBuilder::ViewMaximum(axis);
    event->accept();
}

void CChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    // Dragging right moves the view to smaller arguments, so the content follows the mouse.
    // Example: 40 pixels right at 2 units per pixel moves a 0 to 600 view to -80 to 520. A move
    // with no horizontal change sends nothing to the model.
    const double shift = (event->position().x() - dragStartX_) * ArgumentsPerPixel();
    if (shift != 0) {
        model_->SetTimelineView(dragViewMinimum_ - shift, dragViewMaximum_ - shift);
    }
    event->accept();
}

void CChartCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    // Only a drag started by mousePressEvent is ended here; every other release goes to
    // QChartView.
    dragging_ = false;
    event->accept();
}

void CChartCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!Zoomable()) {
        QChartView::mouseDoubleClickEvent(event);
        return;
    }
    // Double-click hands the view back to the model through ResetTimelineView.
    model_->ResetTimelineView();
    event->accept();
}

} // namespace velmora
