#pragma once

#include <QObject>

#include <memory>

namespace velmora {

class CControlPlacer;
class CDashboardChartModel;

// The seven charts of the dashboard, each a chart widget in its place
// following the chart model.
class CChartPlaces : public QObject {
    Q_OBJECT
public:
    // The widgets share the model: it lives as long as the last of them.
    CChartPlaces(CControlPlacer& placer, const std::shared_ptr<CDashboardChartModel>& model,
                 QObject* parent);

    // The tooltips in the current language.
    void ShowToolTips();

private:
    CControlPlacer& placer_;
};

} // namespace velmora
