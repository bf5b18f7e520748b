#pragma once

#include "core/tracking/DashboardTimers.h"

#include <QObject>

#include <map>

class QTimer;

namespace velmora {

// The dashboard's timers by id (timer::*): each tick goes out as Fired(id).
class CDashboardTimerSet : public QObject, public IDashboardTimers {
    Q_OBJECT
public:
    explicit CDashboardTimerSet(QObject* parent);

    void StartTimer(int id, int periodMs) override;
    void StopTimer(int id) override;
    void StopAll();
    bool IsRunning(int id) const;
    // The period of the timer, 0 when it was never started.
    int Interval(int id) const;

signals:
    void Fired(int id);

private:
    std::map<int, QTimer*> timers_;
};

} // namespace velmora
