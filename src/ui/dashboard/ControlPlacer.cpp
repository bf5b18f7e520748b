#include "ui/dashboard/ControlPlacer.h"

#include <cmath>

namespace velmora {

int CControlPlacer::PxX(int units) {
    return static_cast<int>(std::lround(units * kUnitX));
}

int CControlPlacer::PxY(int units) {
    return static_cast<int>(std::lround(units * kUnitY));
}

void CControlPlacer::Remember(QWidget* widget, int id, int x, int y, int w, int h) {
    widget->setGeometry(PxX(x), PxY(y), PxX(w), PxY(h));
    widget->setObjectName(QString("ctl%1").arg(id));
    controls_[id] = widget;
}

QWidget* CControlPlacer::Control(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

} // namespace velmora
