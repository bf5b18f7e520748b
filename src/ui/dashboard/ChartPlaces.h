#pragma once

#include <QObject>

namespace velmora {

class CControlPlacer;

// The places of the seven charts, each an empty light chart until the charts
// are drawn into it.
class CChartPlaces : public QObject {
    Q_OBJECT
public:
    CChartPlaces(CControlPlacer& placer, QObject* parent);
};

} // namespace velmora
