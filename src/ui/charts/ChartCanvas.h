#pragma once

#include "core/charts/DashboardChartModel.h"

#include <QPointF>
#include <QString>
#include <QtCharts/QChartView>

#include <memory>
#include <vector>

namespace velmora {

// A label text drawn over a bar segment, at its anchor in chart coordinates.
struct CDrawnLabel {
    QString text;
    QPointF anchor;
};

// The Qt Charts view of one model chart: draws it, writes the bar labels from
// the model's label texts, shows point tooltips on hover and turns wheel and
// drag on a zoomable timeline into the model's view range.
class CChartCanvas final : public QChartView {
    Q_OBJECT
public:
    CChartCanvas(std::shared_ptr<CDashboardChartModel> model, int controlId,
                 QWidget* parent = nullptr);

    // Draws the model's chart afresh.
    void Rebuild();
    // The bar labels of the chart as drawn.
    std::vector<CDrawnLabel> BarLabels() const;
    // Hover over point `point` of series `series` began (or ended).
    void HoverPoint(int series, int point, bool entered);

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Over a point its own tooltip stays; elsewhere the chart's tooltip shows.
    bool viewportEvent(QEvent* event) override;

private:
    const CChart& Source() const;
    bool Zoomable() const;
    void ConnectHover();
    // Closes the tooltip only while it shows this chart's point.
    void HideOwnToolTip();
    // Argument units per pixel of the plot area.
    double ArgumentsPerPixel() const;

    std::shared_ptr<CDashboardChartModel> model_;
    int controlId_;
    bool dragging_ = false;
    double dragStartX_ = 0;
    double dragViewMinimum_ = 0;
    double dragViewMaximum_ = 0;
    // The tooltip of the point under the mouse, if any.
    QString pointToolTip_;
};

} // namespace velmora
