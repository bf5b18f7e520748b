#pragma once

#include "core/matchlog/MatchLogWriter.h"
#include "core/tracking/ClaimsListView.h"
#include "core/tracking/DashboardCharts.h"
#include "core/tracking/DashboardFields.h"
#include "core/tracking/DashboardTimers.h"
#include "core/tracking/KeyboardDisplayView.h"
#include "core/tracking/LastClaimPanel.h"
#include "core/tracking/NotificationView.h"
#include "core/tracking/ObjectiveListView.h"
#include "core/tracking/WorkerCommands.h"

namespace velmora {

// Everything the dashboard engine talks to. Any pointer may be left null: the
// engine puts a view that does nothing in its place (CNullViews), so the
// statistics are still computed. The views are owned elsewhere and outlive
// the engine.
struct CDashboardViews {
    IObjectiveListView* objectives = nullptr;
    IClaimsListView* claims = nullptr;
    ILastClaimPanel* lastClaim = nullptr;
    INotificationView* notifications = nullptr;
    IKeyboardDisplayView* display = nullptr;
    IDashboardCharts* charts = nullptr;
    IDashboardFields* fields = nullptr;
    IDashboardTimers* timers = nullptr;
    IWorkerCommands* workers = nullptr;
    IMatchLogWriter* log = nullptr;
};

} // namespace velmora
