/*
 * Polls one match over the network with a CMatchDetailThread and prints each report it sends as
 * one JSON line. RunPoll checks the options, builds COptions for the worker, and loads the
 * objective slot rule when --protocol v2 is asked for. It then posts the period and the poll
 * command and takes reports from a CPlainReportBridge until --count reads have ended or one wait
 * stalls. Without VELMORA_INSPECT_NET the command only says it is unavailable and returns 1.
 */
#include "Commands.h"
#include "Json.h"
#include "SnapshotJson.h"

#include <iostream>

#ifdef VELMORA_INSPECT_NET
#include "InputFiles.h"

#include "core/messages/MessageCodes.h"
#include "core/settings/Options.h"
#include "core/text/TextOps.h"
#include "net/workers/MatchDetailThread.h"
#include "net/workers/PlainReportBridge.h"

#include <algorithm>
#include <chrono>
#endif

namespace velmora::inspect {

#ifdef VELMORA_INSPECT_NET

namespace {

// serviceFields: the snapshot's objectives with the current service's fields,
// as match-details --v2 prints them.
void WriteReport(const CReport& report, std::ostream& out, bool serviceFields) {
    // Known codes get a named field (icon, ms, or the snapshot with its time), and every other
    // code writes its value under "value". The stream is flushed after each line, so whoever reads
    // the pipe sees reports as they arrive.
    CJson json(out);
    json.BeginObject().Key("code").Value(report.code);
    switch (report.code) {
    case report::kStatusIcon:
        json.Key("icon").Value(report.value);
        break;
    case report::kLatency:
        json.Key("ms").Value(report.value);
        break;
    case report::kSnapshot:
        if (report.snapshot) {
            json.Key("snapshotTime").Value(report.snapshot->snapshotTime);
            json.Key("snapshot");
            WriteSnapshotJson(json, *report.snapshot, serviceFields);
        }
        break;
    default:
        json.Key("value").Value(report.value);
        break;
    }
    json.EndObject();
    out << '\n';
    out.flush();
}

// A read ends with its snapshot or with the failure icon.
bool EndsARead(const CReport& report) {
    // Status icons other than kFailed do not end a read.
    return report.code == report::kSnapshot ||
           (report.code == report::kStatusIcon && report.value == icon::kFailed);
}

} // namespace

int RunPoll(const CArgs& args, std::ostream& out) {
    const auto api = args.Option("api");
    const auto match = args.Option("match");
    // --protocol defaults to v1; a name ParseServiceProtocol does not accept leads to the usage
    // message.
    const auto protocol = ParseServiceProtocol(args.Option("protocol").value_or("v1"));
    if (!api || !match || api->empty() || match->empty() || !protocol ||
        !args.Positional().empty()) {
        std::cerr << "usage: velmora-inspect poll --api URL --match ID [--protocol v1|v2] "
                     "[--interval S] [--count N]\n";
        return 2;
    }
    const long long interval = args.IntOption("interval", 10);
    const long long count = args.IntOption("count", 1);
    if (interval < 1 || interval > 3600 || count < 1) {
        std::cerr << "velmora-inspect poll: --interval takes 1..3600 seconds, --count at "
                     "least 1\n";
        return 2;
    }

    COptions settings;
    settings.apiHost = *api;
    settings.queryTime = static_cast<int>(interval);
    settings.protocol = *protocol;

    // The current service's match is read with the slot file of the data
    // folder; the objective catalogue comes from the service each run.
    CMatchDetailThread::CV2Sources v2;
    // Only the v2 protocol needs the slot rule; for v1 the sources stay default-constructed.
    if (*protocol == EServiceProtocol::V2) {
        const std::filesystem::path data = DataFolder();
        v2.slotRule = CObjectiveSlotRule::Load(data);
        if (!v2.slotRule) {
            std::cerr << "velmora-inspect poll: cannot read '"
                      << (data / CObjectiveSlotRule::kFileName).string() << "'\n";
            return 1;
        }
    }

    CPlainReportBridge bridge;
    CMatchDetailThread thread(&bridge, {}, {}, nullptr, {}, std::move(v2));
    thread.SetMatchId(FromUtf8(*match));
    thread.PostCommand(matchcmd::kPeriod, interval);
    thread.PostCommand(matchcmd::kPoll, 0, &settings);

    // A read that outlasts its period by this much is given up.
    const auto stallLimit = std::chrono::seconds(interval + 120);
    long long reads = 0;
    long long snapshots = 0;
    bool stalled = false;
    while (reads < count) {
        auto report = bridge.Take(stallLimit);
        if (!report) {
            stalled = true;
            break;
        }
        if (report->code == report::kBattleMaps) {
            continue; // for the map window; not part of a read
        }
        WriteReport(*report, out, *protocol == EServiceProtocol::V2);
        // Only a snapshot or a failure icon counts toward --count, so a failed read counts as a
        // read but not as a snapshot.
        if (EndsARead(*report)) {
            ++reads;
            snapshots += report->code == report::kSnapshot ? 1 : 0;
        }
    }
    // kPoll is posted again, without settings, before the worker is shut down, on both the stall
    // path and the normal path.
    thread.PostCommand(matchcmd::kPoll);
    thread.Worker().Shutdown();
    if (stalled) {
        std::cerr << "velmora-inspect poll: no answer from the server; stopped\n";
        return 1;
    }
    // Success needs at least one snapshot, so a run in which every read failed exits 1.
    return snapshots > 0 ? 0 : 1;
}

#else

int RunPoll(const CArgs&, std::ostream&) {
    std::cerr << "velmora-inspect poll: not available in this build\n";
    return 1;
}

#endif

} // namespace velmora::inspect
