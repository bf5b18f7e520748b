/*
 * Drives CMatchDetails::ReadMatchDetails against a fake fetcher, a recording sink and a manual
 * clock. Each test checks the returned code, the sequence of report texts posted to the sink, and
 * the snapshot or load problem carried by the last report. A CMatchDetails keeps state between
 * reads, such as earlier answers and a false-alarm count, so several tests read repeatedly through
 * one instance. Fixtures are read as UTF-8 bytes and decoded to UTF-16 before the fetcher returns
 * them. CMatchDetailsReader is also called directly, both to build an expected snapshot and to
 * test IsMatchDetails on its own.
 */
#include "support/Fixtures.h"

#include "core/model/MatchDetails.h"
#include "core/model/MatchDetailsReader.h"
#include "core/text/Utf8Decoder.h"
#include "support/FakeFetcher.h"
#include "support/RecordingSink.h"
#include "support/ReportText.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using test::ReportTexts;
using Texts = std::vector<std::string>;

// Decodes the first recorded old-service answer afresh on each call, so every caller gets its own
// copy to edit or hand to a fetcher.
std::u16string Document() {
    return CUtf8Decoder::Decode(test::ReadFixture("match_details-01.json"));
}

// A failed read's icon carries why it failed: the host, its answer and the
// poll period as the time to the next try.
TEST(MatchDetails, ReadResultsAndStatusIcons) {
    using enum CLoadProblem::EKind;
    // fetchResult is what the fake fetcher reports (an HTTP status, 0 or -1), expected is the
    // return value, reports the texts the sink must hold, and problem the kind on the last report.
    // Statuses other than 200 come back unchanged, while a 200 without a body, 0 and -1 all return
    // -1.
    struct Case {
        int fetchResult;
        bool withBody;
        int expected;
        Texts reports;
        CLoadProblem::EKind problem;
    };
    const Case cases[] = {
        {200, true, 0, {"3:132", "3:132", "4:snapshot"}, None},
        {200, false, -1, {"3:132", "3:132", "3:138"}, Unreadable},
        {0, false, -1, {"3:132", "3:132", "3:138"}, Unreachable}, // no connection: no text
        {404, false, 404, {"3:132", "3:138"}, Status},
        {-1, true, -1, {"3:132", "3:138"}, ShortAnswer}, // short read
        {300, true, 300, {"3:132", "3:138"}, Status},
        {429, false, 429, {"3:132", "3:138"}, TooManyRequests},
    };
    // Shared by every case: the host given with scheme and port must reappear in a problem as
    // "api.example:8443", and queryTime 7 must reappear as retrySeconds.
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    settings.apiHost = "https://api.example:8443";
    settings.queryTime = 7;
    CManualClock clock(1700000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fetchResult);
        // Cases without a body get an empty text, which is how both the unreadable 200 and the
        // unreachable 0 are produced.
        test::CFakeFetcher fetcher(c.fetchResult, c.withBody ? Document() : std::u16string());
        test::CRecordingSink sink;
        CMatchDetails details;
        details.SetMatchId(u"1-5");
        EXPECT_EQ(details.ReadMatchDetails(&settings, fetcher, &sink, clock), c.expected);
        EXPECT_EQ(ReportTexts(sink.reports), c.reports);
        // Every case expects at least two reports, so back() always has an element to read.
        const CLoadProblem* problem = sink.reports.back().problem.get();
        if (c.problem == None) {
            EXPECT_EQ(problem, nullptr);
            continue;
        }
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->kind, c.problem);
        EXPECT_EQ(problem->host, "api.example:8443");
        EXPECT_EQ(problem->retrySeconds, 7);
        // The status number is only compared for the Status kind, which here covers the 404 and
        // 300 cases.
        if (c.problem == Status) {
            EXPECT_EQ(problem->status, c.fetchResult);
        }
    }
}

// The old service's answers carry no running time: a run of answers whose
// scores fell, finally believed, is its word that the match id's week ended.
// The window hears it before the snapshot of the new week.
TEST(MatchDetails, TheOldServiceCountingAfreshReportsTheMatchEnded) {
    // The old service is chosen explicitly; the later V2 test shows that V2 is the default.
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    CManualClock clock(1700000000);
    std::u16string newWeek = Document();
    // The first occurrence of 142002 in the fixture is shortened to 12, so the same document reads
    // with a lower score.
    const std::size_t total = newWeek.find(u"142002");
    ASSERT_NE(total, std::u16string::npos);
    newWeek.replace(total, 6, u"12");
    CMatchDetails details;
    details.SetMatchId(u"1-5");
    test::CRecordingSink sink;
    test::CFakeFetcher running(200, Document());
    // This first read sets the running answer that the fallen scores are later compared against.
    ASSERT_EQ(details.ReadMatchDetails(&settings, running, &sink, clock), 0);
    test::CFakeFetcher fallen(200, newWeek);
    // Each of the first kRestartAfter - 1 fallen answers is refused as a false alarm and posts the
    // failure text instead of a snapshot.
    for (int read = 1; read < CMatchAnswerRule::kRestartAfter; ++read) {
        sink.reports.clear();
        EXPECT_EQ(details.ReadMatchDetails(&settings, fallen, &sink, clock),
                  CMatchDetails::kFalseAlarm);
        EXPECT_EQ(ReportTexts(sink.reports), (Texts{"3:132", "3:132", "3:138"}));
    }
    sink.reports.clear();
    // The kRestartAfter-th fallen answer in a row is believed: "62:0" is posted before the
    // snapshot.
    EXPECT_EQ(details.ReadMatchDetails(&settings, fallen, &sink, clock), 0);
    EXPECT_EQ(ReportTexts(sink.reports), (Texts{"3:132", "3:132", "62:0", "4:snapshot"}));
    // The new week goes on as usual.
    sink.reports.clear();
    // The fallen document is now the baseline, so reading it again is a plain success with no
    // "62:0".
    EXPECT_EQ(details.ReadMatchDetails(&settings, fallen, &sink, clock), 0);
    EXPECT_EQ(ReportTexts(sink.reports), (Texts{"3:132", "3:132", "4:snapshot"}));
}

// The snapshot must equal the document read directly by CMatchDetailsReader, apart from its time,
// which comes from the clock rather than the 0 passed to ReadDocument.
TEST(MatchDetails, SnapshotIsTheDocumentReadAtTheClocksTime) {
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    CManualClock clock(1700000000);
    test::CFakeFetcher fetcher(200, Document());
    test::CRecordingSink sink;
    CMatchDetails details;
    details.SetMatchId(u"1-5");
    ASSERT_EQ(details.ReadMatchDetails(&settings, fetcher, &sink, clock), 0);
    // Index 2 is the third report, the "4:snapshot" one.
    ASSERT_EQ(sink.reports.size(), 3u);
    const CWvWMatch& snapshot = *sink.reports[2].snapshot;

    CIdOnlyGuildResolver guilds;
    const auto expected = CMatchDetailsReader::ReadDocument(Document(), 0, guilds);
    EXPECT_EQ(snapshot.snapshotTime, 1700000000);
    // The loop is bounded by the snapshot's sizes and indexes the expected result with the same
    // positions.
    for (std::size_t i = 0; i < snapshot.scores.size(); ++i) {
        EXPECT_EQ(snapshot.scores[i].redScore, expected->scores[i].redScore);
        EXPECT_EQ(snapshot.scores[i].greenScore, expected->scores[i].greenScore);
    }
    // Objectives are indexed by their id, as objectives[9] and objectives[23] elsewhere show, so
    // the loop starts at 1.
    for (std::size_t id = 1; id < snapshot.objectives.size(); ++id) {
        EXPECT_EQ(snapshot.objectives[id].owner, expected->objectives[id].owner) << id;
        EXPECT_EQ(snapshot.objectives[id].guildId, expected->objectives[id].guildId) << id;
    }
}

// -2 means no match id and -1 means no settings; neither case fetches a URL or posts a report.
TEST(MatchDetails, NothingIsFetchedWithoutSettingsOrMatchId) {
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    CManualClock clock;
    test::CFakeFetcher fetcher(200, Document());
    test::CRecordingSink sink;
    CMatchDetails details;
    EXPECT_EQ(details.ReadMatchDetails(&settings, fetcher, &sink, clock), -2);
    details.SetMatchId(u"1-5");
    EXPECT_EQ(details.ReadMatchDetails(nullptr, fetcher, &sink, clock), -1);
    EXPECT_TRUE(fetcher.Urls().empty());
    EXPECT_TRUE(sink.reports.empty());

    // Without an owner the read still succeeds; its snapshot is dropped.
    EXPECT_EQ(details.ReadMatchDetails(&settings, fetcher, nullptr, clock), 0);
    EXPECT_EQ(fetcher.Urls().size(), 1u);
}

// Answers that must never become a snapshot, each beside the document it
// spoils: the read fails with icon 138 and posts nothing else.
TEST(MatchDetails, AnAnswerThatIsNotTheMatchsDocumentIsNoSnapshot) {
    const std::string good = test::ReadFixture("match_details-01.json");
    // The length is given explicitly because the bytes hold nul characters that would otherwise
    // end the string early.
    const std::string gzip("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xab\x56\x00\x00", 14);
    // Each body is decoded and returned with status 200, so only the reader can refuse it.
    // "another match" keeps everything after the first comma and swaps only the id, "id not first"
    // shows the id has to lead the document, and "two documents" concatenates the fixture twice.
    struct Case {
        const char* name;
        std::string body;
    } const cases[] = {
        {"login page", "<html><body><form action=\"/login\">Sign in</form></body></html>"},
        {"error document", "{\"error\":10,\"product\":0,\"module\":3,\"line\":284,"
                           "\"text\":\"match_id not supplied\"}"},
        {"gzip body", gzip},
        {"invalid UTF-8", "\xff\xfe\xfd\x80\x81{\"match_id\":\"1-5\"}"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"last brace missing", good.substr(0, good.rfind('}'))},
        {"another match", "{\"match_id\":\"1-6\"" + good.substr(good.find(','))},
        {"id not first", "{\"scores\":[1,2,3],\"match_id\":\"1-5\",\"maps\":"
                         "[{\"type\":\"Center\",\"objectives\":[{\"id\":1}]}]}"},
        {"no maps", "{\"match_id\":\"1-5\",\"scores\":[1,2,3]}"},
        {"empty maps", "{\"match_id\":\"1-5\",\"scores\":[1,2,3],\"maps\":[]}"},
        {"map without objectives",
         "{\"match_id\":\"1-5\",\"maps\":[{\"type\":\"Center\",\"scores\":[1,2,3]}]}"},
        {"no objective at all",
         "{\"match_id\":\"1-5\",\"maps\":[{\"type\":\"Center\",\"objectives\":[]}]}"},
        {"map without type", "{\"match_id\":\"1-5\",\"maps\":[{\"objectives\":[{\"id\":1}]}]}"},
        {"objective not an object",
         "{\"match_id\":\"1-5\",\"maps\":[{\"type\":\"Center\",\"objectives\":[1]}]}"},
        {"two documents", good + good},
    };
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    CManualClock clock(1700000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Invalid UTF-8 also passes through the decoder first, so the reader sees whatever text
        // the decoder produces.
        test::CFakeFetcher fetcher(200, CUtf8Decoder::Decode(c.body));
        test::CRecordingSink sink;
        CMatchDetails details;
        details.SetMatchId(u"1-5");
        EXPECT_EQ(details.ReadMatchDetails(&settings, fetcher, &sink, clock),
                  CMatchDetails::kUnreadable);
        EXPECT_EQ(ReportTexts(sink.reports), (Texts{"3:132", "3:132", "3:138"}));
    }

    // The smallest document of the right shape does become a snapshot.
    test::CFakeFetcher fetcher(
        200, u"{\"match_id\":\"1-5\",\"maps\":[{\"type\":\"Center\",\"objectives\":"
             u"[{\"id\":9,\"owner\":\"Red\"}]}]}");
    test::CRecordingSink sink;
    CMatchDetails details;
    details.SetMatchId(u"1-5");
    // One map with a type and one objective with an id and an owner is enough to be accepted.
    ASSERT_EQ(details.ReadMatchDetails(&settings, fetcher, &sink, clock), 0);
    ASSERT_EQ(ReportTexts(sink.reports), (Texts{"3:132", "3:132", "4:snapshot"}));
    // The owner text "Red" is read as the value 3 in the snapshot.
    EXPECT_EQ(sink.reports[2].snapshot->objectives[9].owner, 3);
}

TEST(MatchDetails, EveryRecordedDocumentIsAcceptedForItsOwnMatchOnly) {
    // Each literal is copied into a std::string, so it can be passed to ReadFixture and streamed
    // by SCOPED_TRACE.
    for (const std::string name :
         {"match_details-01.json", "match_details-02.json", "match_details-03.json",
          "match_details-04.json", "match_details-05.json", "match_details-06.json",
          "match_details-10.json", "match_details-11.json"}) {
        SCOPED_TRACE(name);
        const std::string bytes = test::ReadFixture(name);
        // The expected id is taken from the document with nlohmann::json instead of the reader
        // under test.
        const auto parsed = nlohmann::json::parse(bytes);
        const std::u16string id = CUtf8Decoder::Decode(parsed.at("match_id").get<std::string>());
        const std::u16string text = CUtf8Decoder::Decode(bytes);
        EXPECT_TRUE(CMatchDetailsReader::IsMatchDetails(text, id));
        // Appending "0" shows that an id which merely starts with the document's id is refused,
        // and an empty id is refused as well.
        EXPECT_FALSE(CMatchDetailsReader::IsMatchDetails(text, id + u"0"));
        EXPECT_FALSE(CMatchDetailsReader::IsMatchDetails(text, u""));
    }
}

TEST(MatchDetails, TheRequestAsksForAtMostTheMatchDetailsLimit) {
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    CManualClock clock;
    test::CFakeFetcher fetcher(200, Document());
    test::CRecordingSink sink;
    CMatchDetails details;
    details.SetMatchId(u"1-5");
    details.ReadMatchDetails(&settings, fetcher, &sink, clock);
    // Limits records the size cap passed with each fetch; one read means exactly one entry.
    EXPECT_EQ(fetcher.Limits(), std::vector<std::size_t>{doclimit::kMatchDetails});
}

// The current web service: the match's address, and a document that does not
// read as a match posts the failure icon and no snapshot.
TEST(MatchDetails, CurrentServiceReadsAndFailures) {
    // The recorded answer of the current service, decoded once and then cut or edited per case.
    const std::u16string match = CUtf8Decoder::Decode(test::ReadV2Fixture("match-01.json"));
    struct Case {
        const char* name;
        int fetchResult;
        std::u16string body;
        bool withReader;
        int expected;
        Texts reports;
    };
    // Without SetV2Reader even the good match is unreadable. An empty 200 body returns
    // kNoSettingsOrText rather than kUnreadable, and a 429 is returned unchanged with only two
    // reports.
    const Case cases[] = {
        {"match", 200, match, true, 0, {"3:132", "3:132", "4:snapshot"}},
        {"an error document",
         200,
         u"{\"text\":\"no such id\"}",
         true,
         CMatchDetails::kUnreadable,
         {"3:132", "3:132", "3:138"}},
        {"cut short",
         200,
         match.substr(0, match.size() / 2),
         true,
         CMatchDetails::kUnreadable,
         {"3:132", "3:132", "3:138"}},
        {"the old service's document",
         200,
         Document(),
         true,
         CMatchDetails::kUnreadable,
         {"3:132", "3:132", "3:138"}},
        {"another match",
         200,
         u"{\"id\":\"2-2\"" + match.substr(match.find(u',')),
         true,
         CMatchDetails::kUnreadable,
         {"3:132", "3:132", "3:138"}},
        {"no objectives",
         200,
         u"{\"id\":\"2-1\",\"scores\":{\"red\":1,\"blue\":2,\"green\":3},\"maps\":[]}",
         true,
         CMatchDetails::kUnreadable,
         {"3:132", "3:132", "3:138"}},
        {"too many requests", 429, u"", true, 429, {"3:132", "3:138"}},
        {"empty", 200, u"", true, CMatchDetails::kNoSettingsOrText, {"3:132", "3:132", "3:138"}},
        {"no slot file",
         200,
         match,
         false,
         CMatchDetails::kUnreadable,
         {"3:132", "3:132", "3:138"}},
    };
    auto slots = CObjectiveSlotRule::Load(test::DataDir() / "objectives");
    ASSERT_TRUE(slots);
    COptions settings;
    settings.apiHost = "https://api.example";
    // The protocol is left at its default, and the test relies on that default being V2.
    ASSERT_EQ(settings.protocol, EServiceProtocol::V2) << "the default";
    CManualClock clock(1745000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::CFakeFetcher fetcher(c.fetchResult, c.body);
        test::CRecordingSink sink;
        CMatchDetails details;
        if (c.withReader) {
            details.SetV2Reader(std::make_unique<CV2MatchReader>(*slots));
        }
        details.SetMatchId(u"2-1");
        EXPECT_EQ(details.ReadMatchDetails(&settings, fetcher, &sink, clock), c.expected);
        EXPECT_EQ(ReportTexts(sink.reports), c.reports);
        // Every case, failures included, fetches once from the host followed by /v2/wvw/matches/
        // and the match id.
        EXPECT_EQ(fetcher.Urls(),
                  std::vector<std::string>{"https://api.example/v2/wvw/matches/2-1"});
        EXPECT_EQ(fetcher.Limits(), std::vector<std::size_t>{doclimit::kV2Match});
    }
}

// Runs of whole documents of the asked match: an older copy, a map with every
// objective neutral and a garbled guild id raise no alarm. Each refused one
// posts the failure icon and no snapshot and is counted.
TEST(MatchDetails, DocumentsThatWouldOnlyRaiseFalseAlarmsAreRefused) {
    const std::string v1 = test::ReadFixture("match_details-01.json");
    const std::string v2 = test::ReadV2Fixture("match-01.json");
    // ordered_json keeps the key order on dump, which matters because the reader refuses documents
    // whose id is not first.
    const auto edit = [](const std::string& bytes,
                         const std::function<void(nlohmann::ordered_json&)>& f) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(bytes);
        f(json);
        return json.dump();
    };
    // Sets the first score to 142001, which the case table expects to be refused as an older copy
    // between two current ones.
    const std::string v1Older =
        edit(v1, [](nlohmann::ordered_json& j) { j["scores"][0] = 142001; });
    const std::string v1Neutral = edit(v1, [](nlohmann::ordered_json& j) {
        for (auto& objective : j["maps"][0]["objectives"]) {
            objective["owner"] = "Neutral";
        }
    });
    // Sets the flip time of the fourth objective on the first map, which the table expects to read
    // as a flip time going back.
    const std::string v2Older = edit(v2, [](nlohmann::ordered_json& j) {
        j["maps"][0]["objectives"][3]["last_flipped"] = "2025-04-11T18:00:00Z";
    });
    const std::string v2LowerScore =
        edit(v2, [](nlohmann::ordered_json& j) { j["maps"][1]["scores"]["green"] = 1; });
    const std::string v2Neutral = edit(v2, [](nlohmann::ordered_json& j) {
        for (auto& objective : j["maps"][2]["objectives"]) {
            objective["owner"] = "Neutral";
        }
    });
    struct Case {
        const char* name;
        EServiceProtocol protocol;
        std::vector<std::string> documents;
        std::vector<int> results;
    };
    // Refusals from all these cases come back as kFalseAlarm.
    constexpr int kRefused = CMatchDetails::kFalseAlarm;
    const Case cases[] = {
        {"old service, older copy between two new ones",
         EServiceProtocol::V1,
         {v1, v1Older, v1},
         {0, kRefused, 0}},
        {"old service, a map all neutral", EServiceProtocol::V1, {v1Neutral, v1}, {kRefused, 0}},
        {"current service, a flip time goes back",
         EServiceProtocol::V2,
         {v2, v2Older, v2},
         {0, kRefused, 0}},
        {"current service, a map score goes down",
         EServiceProtocol::V2,
         {v2, v2LowerScore},
         {0, kRefused}},
        {"current service, a map all neutral",
         EServiceProtocol::V2,
         {v2, v2Neutral},
         {0, kRefused}},
    };
    auto slots = CObjectiveSlotRule::Load(test::DataDir() / "objectives");
    ASSERT_TRUE(slots);
    // During the recorded match, which ran from 2025-04-11 18:00 to 04-18 17:58 UTC.
    CManualClock clock(1744990000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings and details are fresh for each case, but one details object reads all of that
        // case's documents in order.
        COptions settings;
        settings.protocol = c.protocol;
        CMatchDetails details;
        // The V2 reader is set for V1 cases too; the old service does not use it.
        details.SetV2Reader(std::make_unique<CV2MatchReader>(*slots));
        details.SetMatchId(c.protocol == EServiceProtocol::V1 ? u"1-5" : u"2-1");
        int refused = 0;
        for (std::size_t i = 0; i < c.documents.size(); ++i) {
            test::CFakeFetcher fetcher(200, CUtf8Decoder::Decode(c.documents[i]));
            test::CRecordingSink sink;
            EXPECT_EQ(details.ReadMatchDetails(&settings, fetcher, &sink, clock), c.results[i])
                << "document " << i;
            const bool wasRefused = c.results[i] == kRefused;
            refused += wasRefused ? 1 : 0;
            EXPECT_EQ(ReportTexts(sink.reports).back(), wasRefused ? "3:138" : "4:snapshot")
                << "document " << i;
            // Ten seconds pass between reads, so every read happens at a new clock time.
            clock.Advance(10);
        }
        // FalseAlarms has to equal the number of refused reads in this case.
        EXPECT_EQ(details.FalseAlarms(), refused);
    }
}

// A claiming guild id that cannot be one (bytes that are no UTF-8) keeps the
// guild the objective had: no claim change reaches the window.
TEST(MatchDetails, AGarbledGuildIdIsNoClaimChange) {
    const std::string good = test::ReadFixture("match_details-01.json");
    // The guild id that the fixture gives objective 23.
    const std::string id = "C9A2F9CA-0371-4AFB-AF7A-2E75FDDA77C6"; // objective 23
    std::string garbled = good;
    // The id is overwritten with bytes that are not valid UTF-8, while the rest of the document
    // stays intact.
    garbled.replace(garbled.find(id), id.size(), "\xC3\x28\xFF\xFE");
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    CManualClock clock(1700000000);
    CMatchDetails details;
    details.SetMatchId(u"1-5");
    std::vector<std::u16string> guilds;
    // Both reads go through the same details object, so the garbled read can fall back to the
    // guild taken from the good one.
    for (const std::string& document : {good, garbled}) {
        test::CFakeFetcher fetcher(200, CUtf8Decoder::Decode(document));
        test::CRecordingSink sink;
        ASSERT_EQ(details.ReadMatchDetails(&settings, fetcher, &sink, clock), 0);
        guilds.push_back(sink.reports.back().snapshot->objectives[23].guildId);
    }
    EXPECT_EQ(guilds[0], CUtf8Decoder::Decode(id));
    EXPECT_EQ(guilds[1], guilds[0]);
    // A kept guild is neither a refusal nor counted as a false alarm.
    EXPECT_EQ(details.FalseAlarms(), 0);

    // Without an earlier answer the objective is simply unclaimed.
    CMatchDetails fresh;
    // A new instance has no earlier answer, so the garbled id can only turn into an empty guild.
    fresh.SetMatchId(u"1-5");
    test::CFakeFetcher fetcher(200, CUtf8Decoder::Decode(garbled));
    test::CRecordingSink sink;
    ASSERT_EQ(fresh.ReadMatchDetails(&settings, fetcher, &sink, clock), 0);
    EXPECT_TRUE(sink.reports.back().snapshot->objectives[23].guildId.empty());
}

} // namespace
} // namespace velmora
