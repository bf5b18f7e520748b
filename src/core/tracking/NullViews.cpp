/*
 * Builds a complete view set by pointing each missing view at one object that implements every
 * interface.
 */
#include "core/tracking/NullViews.h"

namespace velmora {

namespace {
template <typename T> void FillIn(T*& view, T* none) {
    if (view == nullptr) {
        view = none;
    }
}
} // namespace

// The views arrive by value, so the caller's set stays untouched and the filled copy is returned.
CDashboardViews CNullViews::Fill(CDashboardViews views) {
    FillIn<IObjectiveListView>(views.objectives, this);
    FillIn<IClaimsListView>(views.claims, this);
    FillIn<ILastClaimPanel>(views.lastClaim, this);
    FillIn<INotificationView>(views.notifications, this);
    FillIn<IKeyboardDisplayView>(views.display, this);
    FillIn<IDashboardCharts>(views.charts, this);
    FillIn<IDashboardFields>(views.fields, this);
    FillIn<IDashboardTimers>(views.timers, this);
    FillIn<IWorkerCommands>(views.workers, this);
    FillIn<IMatchLogWriter>(views.log, this);
    return views;
}

} // namespace velmora
