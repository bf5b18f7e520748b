#pragma once

#include "support/Fixtures.h"

#include "core/model/MatchDetailsReader.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "core/tracking/DashboardEngine.h"
#include "support/RecordingViews.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::test {

// Local times in these tests are UTC.
inline void UseUtc() {
    setenv("TZ", "UTC", 1);
    tzset();
}

// A recorded match details document as a snapshot taken at time.
inline std::unique_ptr<CWvWMatch> ReadSnapshot(const std::string& fixture, TimeSec time) {
    CIdOnlyGuildResolver guilds;
    return CMatchDetailsReader::ReadDocument(CUtf8Decoder::Decode(ReadFixture(fixture)), time,
                                             guilds);
}

// An engine with the shipped catalogue, recording views and a manual clock,
// tracking switched on. Snapshots are copies of one recorded document with
// deliberate changes.
class CEngineHarness : public ::testing::Test {
protected:
    static constexpr TimeSec kStart = 1400000000;

    void SetUp() override {
        UseUtc();
        ASSERT_EQ(engine.LoadCatalogue(DataDir() / "objectives", false), 0);
        base = ReadSnapshot("match_details-01.json", kStart);
    }

    void Start(int homeSide, int sound = 1, bool popups = true, bool ruins = false,
               bool log = false) {
        options.sound = sound;
        options.popupMessage = popups ? 1 : 0;
        options.notifyRuins = ruins ? 1 : 0;
        options.logMatch = log ? 1 : 0;
        options.language = 0;
        engine.ApplyOptions(options);
        engine.SetHomeSide(homeSide);
        engine.ToggleTracking();
        views.ClearEvents();
    }

    // A copy of the base snapshot, read at the current clock time.
    std::unique_ptr<CWvWMatch> Next() {
        auto snapshot = std::make_unique<CWvWMatch>(*base);
        snapshot->snapshotTime = clock.Now();
        return snapshot;
    }

    // Feeds the snapshot at the current time, then moves the clock on.
    void Feed(std::unique_ptr<CWvWMatch> snapshot, TimeSec step = 10) {
        views.ClearEvents();
        engine.OnMatchSnapshot(std::move(snapshot));
        clock.Advance(step);
    }

    // The base document as the first snapshot, then a changed copy.
    void FeedFirstThen(void (*change)(CWvWMatch&)) {
        Feed(Next());
        auto snapshot = Next();
        change(*snapshot);
        Feed(std::move(snapshot));
    }

    std::vector<std::int64_t> Sounds() const {
        std::vector<std::int64_t> ids;
        for (const auto& event : views.OfKind("sound")) {
            ids.push_back(event.numbers[0]);
        }
        return ids;
    }

    const CWvWObjective& Objective(int id) const {
        return engine.State().objectives[static_cast<std::size_t>(id)];
    }

    CManualClock clock{kStart};
    CRecordingViews views;
    CDashboardEngine engine{clock, views.Views()};
    COptions options;
    std::unique_ptr<CWvWMatch> base;
};

} // namespace velmora::test
