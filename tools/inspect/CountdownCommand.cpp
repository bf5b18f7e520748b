/*
 * Builds a dashboard engine whose manual clock is set to --now, holding one objective captured at
 * --since, and puts one claims-list row for it on the recording views. It then runs one countdown
 * timer tick and prints what the tick left behind. That covers the protection time left, the row's
 * text, image and data, the objective image, and whether a timer stop was recorded. --captures and
 * --guild set the capture count and a guild id on the objective.
 */
#include "Commands.h"
#include "Json.h"

#include "core/tracking/CountdownRules.h"
#include "core/tracking/DashboardEngine.h"
#include "support/RecordingViews.h"

#include <iostream>

namespace velmora::inspect {

int RunCountdown(const CArgs& args, std::ostream& out) {
    // Both times are required; without them the exit code is 2.
    if (!args.Option("since") || !args.Option("now")) {
        std::cerr << "usage: velmora-inspect countdown --since T --now T [--captures N] "
                     "[--guild 0|1]\n";
        return 2;
    }
    const TimeSec since = args.IntOption("since", 0);
    const TimeSec now = args.IntOption("now", 0);
    const int captures = static_cast<int>(args.IntOption("captures", 1));
    const bool guild = args.IntOption("guild", 0) != 0;

    // One camp of map 1 with a claims-list row counting down, run through one
    // countdown timer tick at the given moment.
    constexpr int kId = 1;
    CManualClock clock(now);
    CRecordingViews views;
    CDashboardEngine engine(clock, views.Views());
    CWvWObjective& objective = engine.MutableState().objectives[kId];
    objective.id = kId;
    objective.map = 1;
    objective.type = 1;
    objective.owner = 1;
    objective.since = since;
    objective.captureCount = captures;
    if (guild) {
        objective.guildId = u"0";
    }
    CClaimsRow row;
    row.timeText = u"05:00";
    row.itemData = kId;
    row.objectiveId = kId;
    views.InsertRowAtTop(row);
    views.SetObjectiveImage(kId, 0, -1);
    // Clears the events from the setup, so the timer_stop check sees only what the tick recorded.
    views.ClearEvents();
    engine.OnCountdownTimer();

    // The row inserted at the top is read back after the tick.
    const CClaimsRow& shown = views.claimsRows.front();
    CJson json(out);
    json.BeginObject();
    json.Key("elapsed").Value(now - since);
    json.Key("left").Value(objective.protectionLeft);
    json.Key("claims").BeginObject();
    json.Key("text").Value(std::u16string_view(shown.timeText));
    json.Key("image").Value(shown.timeImage);
    json.Key("data").Value(shown.itemData);
    json.EndObject();
    json.Key("objectives").BeginObject();
    // Computed from the rules alone, using the elapsed time and capture count, separately from the
    // engine's own state.
    json.Key("in_protection").Value(CCountdownRules::InProtection(now - since, captures));
    json.Key("image").Value(views.ObjectiveImage(kId, 0));
    json.EndObject();
    json.Key("countdown_stopped").Value(!views.OfKind("timer_stop").empty());
    json.EndObject();
    out << '\n';
    return 0;
}

} // namespace velmora::inspect
