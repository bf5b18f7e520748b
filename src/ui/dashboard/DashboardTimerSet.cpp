/*
 * Creates one QTimer per id on its first start and reuses it afterwards, turning every timeout
 * into Fired(id); the timers are children of this object.
 */
#include "ui/dashboard/DashboardTimerSet.h"

#include <QTimer>

namespace velmora {

CDashboardTimerSet::CDashboardTimerSet(QObject* parent) : QObject(parent) {}

void CDashboardTimerSet::StartTimer(int id, int periodMs) {
    // operator[] inserts a null entry for a new id, which the check below fills; starting a
    // running timer restarts its period.
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { emit Fired(id); });
    }
    timer->start(periodMs);
}

void CDashboardTimerSet::StopTimer(int id) {
    const auto found = timers_.find(id);
    if (found != timers_.end()) {
        found->second->stop();
    }
}

void CDashboardTimerSet::StopAll() {
    for (auto& [id, timer] : timers_) {
        timer->stop();
    }
}

bool CDashboardTimerSet::IsRunning(int id) const {
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second->isActive();
}

int CDashboardTimerSet::Interval(int id) const {
    const auto found = timers_.find(id);
    return found == timers_.end() ? 0 : found->second->interval();
}

} // namespace velmora
