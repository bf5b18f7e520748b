/*
 * Wraps one CChartCanvas in a layout with no margins and keeps it in step with the shared model.
 * The widget registers as a listener when built and unregisters in its destructor. It rebuilds the
 * canvas only for changes with its own control id.
 */
#include "ui/charts/ChartWidget.h"

#include "ui/charts/ChartCanvas.h"

#include <QVBoxLayout>

namespace velmora {

CChartWidget::CChartWidget(std::shared_ptr<CDashboardChartModel> model, int controlId,
                           QWidget* parent)
    : QWidget(parent), model_(std::move(model)), controlId_(controlId) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The place decides the size, however small (the strip is 62 pixels high).
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    canvas_ = new CChartCanvas(model_, controlId_, this);
    // A 1-by-1 minimum lets the layout shrink the canvas to any place.
    canvas_->setMinimumSize(1, 1);
    layout->addWidget(canvas_);
    model_->AddListener(this);
}

CChartWidget::~CChartWidget() {
    model_->RemoveListener(this);
}

std::vector<std::pair<QString, QPointF>> CChartWidget::BarLabels() const {
    std::vector<std::pair<QString, QPointF>> labels;
    for (const CDrawnLabel& label : canvas_->BarLabels()) {
        // Anchors go from the chart scene into the view, rounded to whole pixels, and then into
        // this widget's coordinates.
        const QPoint onView = canvas_->mapFromScene(label.anchor);
        labels.emplace_back(label.text, QPointF(canvas_->mapTo(this, onView)));
    }
    return labels;
}

void CChartWidget::HoverPoint(int series, int point, bool entered) {
    canvas_->HoverPoint(series, point, entered);
}

void CChartWidget::OnChartChanged(int controlId) {
    if (controlId == controlId_) {
        canvas_->Rebuild();
    }
}

} // namespace velmora
