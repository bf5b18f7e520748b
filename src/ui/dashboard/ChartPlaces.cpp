#include "ui/dashboard/ChartPlaces.h"

#include "ui/charts/ChartWidget.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"

namespace velmora {

CChartPlaces::CChartPlaces(CControlPlacer& placer,
                           const std::shared_ptr<CDashboardChartModel>& model, QObject* parent)
    : QObject(parent) {
    struct CPlace {
        int id;
        int x;
        int y;
        int w;
        int h;
    };
    static constexpr CPlace kPlaces[] = {
        {ctl::kScoreShareChart, 5, 45, 191, 121},    {ctl::kPptShareChart, 204, 45, 189, 121},
        {ctl::kSplitScoreChart, 5, 173, 191, 110},   {ctl::kHeldObjectivesChart, 204, 173, 189, 52},
        {ctl::kPptTimelineChart, 204, 231, 189, 52}, {ctl::kOwnershipStripChart, 5, 289, 388, 38},
        {ctl::kPptPieChart, 503, 230, 99, 91},
    };
    for (const CPlace& place : kPlaces) {
        placer.Place(new CChartWidget(model, place.id, &placer.Window()), place.id, place.x,
                     place.y, place.w, place.h);
    }
    placer.Control(ctl::kPptPieChart)->setToolTip("Match current total PPT");
    placer.Control(ctl::kPptTimelineChart)->setToolTip("Match PPT since tracking started.");
}

} // namespace velmora
