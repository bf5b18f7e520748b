/*
 * Creates the seven chart widgets of the dashboard. Each widget gets the shared chart model and
 * its chart id, and the control placer positions it by its template rectangle and keeps it under
 * that id. Tooltips are looked up through the placer by the same ids, so ShowToolTips works only
 * after the constructor has placed every chart, and it can run again when the language changes.
 */
#include "ui/dashboard/ChartPlaces.h"

#include "ui/charts/ChartWidget.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"

namespace velmora {

CChartPlaces::CChartPlaces(CControlPlacer& placer,
                           const std::shared_ptr<CDashboardChartModel>& model, QObject* parent)
    : QObject(parent), placer_(placer) {
    struct CPlace {
        int id;
        int x;
        int y;
        int w;
        int h;
    };
    // Template rectangles in dialog units, which the placer turns into pixels: at the template
    // size the pie's x 503 becomes 754.5, rounded to 755.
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
    ShowToolTips();
}

void CChartPlaces::ShowToolTips() {
    const std::pair<int, QString> tooltips[] = {
        {ctl::kPptPieChart, tr("Match current total PPT")},
        {ctl::kPptTimelineChart, tr("Match PPT since tracking started.")},
        {ctl::kScoreShareChart, tr("Each side's share of the score, per map and in all")},
        {ctl::kPptShareChart, tr("Each side's share of the points per tick, per map")},
        {ctl::kSplitScoreChart, tr("Score from objectives and from kills, per side")},
        {ctl::kHeldObjectivesChart, tr("Camps, towers, keeps and castles each side holds")},
        {ctl::kOwnershipStripChart, tr("How long each side has held each objective")},
    };
    for (const auto& [id, text] : tooltips) {
        placer_.Control(id)->setToolTip(text);
    }
}

} // namespace velmora
