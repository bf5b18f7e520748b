#pragma once

#include "core/charts/ChartListener.h"
#include "core/charts/DashboardChartModel.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace velmora {

class CChartCanvas;

// One dashboard chart as a widget: place it where the chart goes and it
// follows the model's chart with that control id. The drawing stays behind
// this class, so the chart library can change without touching its users.
class CChartWidget final : public QWidget, public IChartListener {
    Q_OBJECT
public:
    // The model is shared: it lives as long as its last widget.
    CChartWidget(std::shared_ptr<CDashboardChartModel> model, int controlId,
                 QWidget* parent = nullptr);
    ~CChartWidget() override;

    int ControlId() const { return controlId_; }

    // The label texts written over the bars, with their anchors in widget
    // coordinates.
    std::vector<std::pair<QString, QPointF>> BarLabels() const;
    // What hovering over a point shows: its tooltip when the chart has
    // tooltips on (the chart library reports hovers here too).
    void HoverPoint(int series, int point, bool entered);

    // IChartListener
    void OnChartChanged(int controlId) override;

private:
    std::shared_ptr<CDashboardChartModel> model_;
    int controlId_;
    CChartCanvas* canvas_ = nullptr;
};

} // namespace velmora
