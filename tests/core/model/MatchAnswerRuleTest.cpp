/*
 * Checks CMatchAnswerRule, which judges each freshly read match against the answer it holds for
 * the same match id. It either accepts the match or refuses it as an older copy or as a neutral
 * map. Every case builds its answers from RunningMatch, alters them with a lambda and feeds them
 * to one rule in order, so a verdict depends on what was accepted before it. Refused counts every
 * refusal. A long enough run of older copies makes the rule believe the service again and report
 * CountsAfresh, and Reset drops what is held. Judge also rewrites guild claims in the match it is
 * handed.
 */
#include "core/model/MatchAnswerRule.h"

#include "core/model/Codes.h"

#include <functional>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using EVerdict = CMatchAnswerRule::EVerdict;
using CTimes = CMatchAnswerRule::CMatchTimes;

constexpr TimeSec kStart = 1744394400; // 2025-04-11 18:00 UTC
// Two minutes short of a week after kStart, so an answer whose times start at kStart + 7 * 86400
// begins after this match has ended.
constexpr TimeSec kEnd = kStart + 7 * 86400 - 120;
// One hour in and well before kEnd, so the running match is still open when neutral maps are
// judged.
constexpr TimeSec kNow = kStart + 3600;

// A running match: 19 objectives on each map, all held by green, flipped an
// hour ago, every score 1000.
CWvWMatch RunningMatch() {
    CWvWMatch match(kNow);
    match.snapshotTime = kNow;
    // Nineteen ids per map: (id - 1) / 19 is 0 for ids 1 to 19, 1 for 20 to 38 (the map the
    // neutral rows empty), 2 for 39 to 57 and 3 for 58 to 76, each added to kMapGreen.
    for (std::size_t id = 1; id <= 76; ++id) {
        CWvWObjective& objective = match.objectives[id];
        objective.map = static_cast<int>((id - 1) / 19) + kMapGreen;
        objective.owner = kTeamGreen;
        // Every flip is at kStart + 60, so setting objective 40 to kStart moves its flip back in
        // time and kNow moves it forward.
        objective.lastFlipped = kStart + 60;
    }
    for (CWvWScore& score : match.scores) {
        score.redScore = score.blueScore = score.greenScore = 1000;
    }
    return match;
}

// One answer to feed: a change applied to a fresh RunningMatch, the match times it is judged with,
// and its match id. The id is copied as exactly three characters when fed, so every id written
// here must have three.
struct CAnswer {
    std::function<void(CWvWMatch&)> change;
    // Written as {} in the table, a value-initialised CTimes is the answer of a service that sends
    // no match times.
    CTimes times{kStart, kEnd};
    const char* matchId = "2-1";
};

// One row: answers fed beforehand to a fresh rule, with their verdicts unchecked, then the answer
// whose verdict is expected.
struct CRuleCase {
    const char* name;
    std::vector<CAnswer> before; // accepted or not, fed first
    CAnswer answer;
    EVerdict verdict;
};

// The change that leaves RunningMatch exactly as built.
void Same(CWvWMatch&) {}

TEST(MatchAnswerRule, OlderCopiesAndNeutralMapsAreRefused) {
    const auto scoreDown = [](CWvWMatch& m) { m.scores[0].redScore = 999; };
    const CRuleCase cases[] = {
        {"first answer", {}, {Same}, EVerdict::kAccepted},
        {"the same answer again", {{Same}}, {Same}, EVerdict::kAccepted},
        {"scores up",
         {{Same}},
         {[](CWvWMatch& m) { m.scores[0].redScore = 1005; }},
         EVerdict::kAccepted},
        {"whole-match score down", {{Same}}, {scoreDown}, EVerdict::kOlderCopy},
        {"map score down",
         {{Same}},
         {[](CWvWMatch& m) { m.scores[kMapCenter].blueScore = 990; }},
         EVerdict::kOlderCopy},
        {"flip time backwards",
         {{Same}},
         {[](CWvWMatch& m) { m.objectives[40].lastFlipped = kStart; }},
         EVerdict::kOlderCopy},
        {"flip time forward",
         {{Same}},
         {[](CWvWMatch& m) { m.objectives[40].lastFlipped = kNow; }},
         EVerdict::kAccepted},
        {"flip time unknown",
         {{Same}},
         {[](CWvWMatch& m) { m.objectives[40].lastFlipped = 0; }},
         EVerdict::kAccepted},
        {"old service without times, score down",
         {{Same, {}}},
         {scoreDown, {}},
         EVerdict::kOlderCopy},
        {"held answer of another match", {{Same, {}, "2-2"}}, {scoreDown}, EVerdict::kAccepted},
        {"a new week of the same match id",
         {{Same}},
         {scoreDown, {kStart + 7 * 86400, kEnd + 7 * 86400}},
         EVerdict::kAccepted},
        {"an answer of the week before",
         {{Same}},
         {Same, {kStart - 7 * 86400, kEnd - 7 * 86400}},
         EVerdict::kOlderCopy},
        {"older copies until the service is believed",
         {{Same}, {scoreDown}, {scoreDown}, {scoreDown}, {scoreDown}},
         {scoreDown},
         EVerdict::kAccepted},
        {"an older copy after a refused one",
         {{Same}, {scoreDown}},
         {scoreDown},
         EVerdict::kOlderCopy},
        {"every objective of a map neutral",
         {{Same}},
         {[](CWvWMatch& m) {
             // Ids 20 to 38 are all nineteen objectives of the second map, so that whole map turns
             // neutral.
             for (std::size_t id = 20; id <= 38; ++id) {
                 m.objectives[id].owner = kTeamNone;
             }
         }},
         EVerdict::kNeutralMap},
        {"all neutral without a match before",
         {},
         {[](CWvWMatch& m) {
             for (CWvWObjective& o : m.objectives) {
                 o.owner = kTeamNone;
             }
         }},
         EVerdict::kNeutralMap},
        {"all but one objective of a map neutral",
         {{Same}},
         {[](CWvWMatch& m) {
             // Starting at 21 leaves objective 20 green: one objective short of a neutral map, so
             // the answer stands.
             for (std::size_t id = 21; id <= 38; ++id) {
                 m.objectives[id].owner = kTeamNone;
             }
         }},
         EVerdict::kAccepted},
        {"a neutral map after the match ended",
         {},
         {[](CWvWMatch& m) {
             // A snapshot after kEnd: a neutral map at that point is not refused.
             m.snapshotTime = kEnd + 60;
             for (std::size_t id = 20; id <= 38; ++id) {
                 m.objectives[id].owner = kTeamNone;
             }
         }},
         EVerdict::kAccepted},
    };
    // A new rule per row, so nothing held or counted leaks from one row to the next.
    for (const CRuleCase& c : cases) {
        CMatchAnswerRule rule;
        for (const CAnswer& answer : c.before) {
            CWvWMatch match = RunningMatch();
            answer.change(match);
            // Only the held answer and the run of older copies matter here; the verdicts of these
            // earlier answers are not checked.
            rule.Judge(match, std::u16string(answer.matchId, answer.matchId + 3), answer.times);
        }
        CWvWMatch match = RunningMatch();
        c.answer.change(match);
        // Refused is a running count, so the difference isolates this one Judge call: one for
        // either refusing verdict, zero on acceptance.
        const int refusedBefore = rule.Refused();
        EXPECT_EQ(rule.Judge(match, u"2-1", c.answer.times), c.verdict) << c.name;
        EXPECT_EQ(rule.Refused() - refusedBefore, c.verdict == EVerdict::kAccepted ? 0 : 1)
            << c.name;
    }
}

// Only the answer believed after older copies in a row counts afresh.
TEST(MatchAnswerRule, TheAnswerBelievedAfterOlderCopiesCountsAfresh) {
    CMatchAnswerRule rule;
    CWvWMatch first = RunningMatch();
    ASSERT_EQ(rule.Judge(first, u"2-1"), EVerdict::kAccepted);
    EXPECT_FALSE(rule.CountsAfresh());
    // The same fallen copy each pass, red 10 against the held 1000. Passes 1 to kRestartAfter - 1
    // are older copies, and pass kRestartAfter is believed and counts afresh.
    for (int answer = 1; answer <= CMatchAnswerRule::kRestartAfter; ++answer) {
        CWvWMatch fallen = RunningMatch();
        fallen.scores[0].redScore = 10;
        const EVerdict verdict = rule.Judge(fallen, u"2-1");
        const bool believed = answer == CMatchAnswerRule::kRestartAfter;
        EXPECT_EQ(verdict, believed ? EVerdict::kAccepted : EVerdict::kOlderCopy) << answer;
        EXPECT_EQ(rule.CountsAfresh(), believed) << answer;
    }
    // Red 20 is above the believed 10, so the believed answer became the held one. This ordinary
    // acceptance does not count afresh.
    CWvWMatch next = RunningMatch();
    next.scores[0].redScore = 20;
    ASSERT_EQ(rule.Judge(next, u"2-1"), EVerdict::kAccepted);
    EXPECT_FALSE(rule.CountsAfresh());
}

TEST(MatchAnswerRule, ARefusedAnswerIsNotHeld) {
    CMatchAnswerRule rule;
    CWvWMatch first = RunningMatch();
    ASSERT_EQ(rule.Judge(first, u"2-1"), EVerdict::kAccepted);
    CWvWMatch older = RunningMatch();
    older.scores[1].greenScore = 1;
    ASSERT_EQ(rule.Judge(older, u"2-1"), EVerdict::kOlderCopy);
    // Compared with the first answer, not with the refused one.
    CWvWMatch next = RunningMatch();
    next.scores[1].greenScore = 500;
    // 500 is still below the first answer's 1000, hence still an older copy.
    EXPECT_EQ(rule.Judge(next, u"2-1"), EVerdict::kOlderCopy);
    // With the held answer dropped, the same 500 has nothing to be compared with and is accepted.
    rule.Reset();
    EXPECT_EQ(rule.Judge(next, u"2-1"), EVerdict::kAccepted);
}

TEST(MatchAnswerRule, AGuildIdNotOfTheServicesFormIsNoClaimChange) {
    struct Case {
        const char* name;
        std::u16string id;
        int owner;           // of the new answer
        std::u16string kept; // guild id after judging
    };
    const std::u16string held = u"4BBB52AA-D768-4FC6-8EDE-C299F2822F0F";
    // Ids of hex digits and dashes, in either case and even short, replace the held claim. Any
    // other id, including one of 65 characters, restores the held id, tag and claim time while the
    // owner is unchanged. A garbled id on an objective that changed owner leaves no claim at all.
    const Case cases[] = {
        {"service id", u"ABCDEF01-2345-6789-ABCD-EF0123456789", kTeamGreen,
         u"ABCDEF01-2345-6789-ABCD-EF0123456789"},
        {"lower case service id", u"abcdef01-2345", kTeamGreen, u"abcdef01-2345"},
        {"replacement characters", u"\uFFFD\uFFFD-12", kTeamGreen, held},
        {"markup", u"<b>x</b>", kTeamGreen, held},
        {"control character", u"4BBB52AA\n", kTeamGreen, held},
        {"too long", std::u16string(65, u'A'), kTeamGreen, held},
        {"garbled after a capture", u"\uFFFD", kTeamRed, u""},
    };
    for (const Case& c : cases) {
        CMatchAnswerRule rule;
        CWvWMatch first = RunningMatch();
        first.objectives[7].guildId = held;
        first.objectives[7].guildTag = u"TAG";
        first.objectives[7].claimedAt = kStart + 100;
        ASSERT_EQ(rule.Judge(first, u"2-1"), EVerdict::kAccepted) << c.name;

        CWvWMatch next = RunningMatch();
        // Only the owner and the guild fields differ from the held answer. The tag is junk, so a
        // restored claim shows as TAG coming back.
        next.objectives[7].owner = c.owner;
        next.objectives[7].guildId = c.id;
        next.objectives[7].guildTag = u"garbage";
        EXPECT_EQ(rule.Judge(next, u"2-1"), EVerdict::kAccepted) << c.name;
        // Judge edits the match it is handed, which is how the kept or cleared id is read back
        // here.
        EXPECT_EQ(next.objectives[7].guildId, c.kept) << c.name;
        if (c.kept == held) {
            EXPECT_EQ(next.objectives[7].guildTag, u"TAG") << c.name;
            EXPECT_EQ(next.objectives[7].claimedAt, kStart + 100) << c.name;
        }
    }
    // With nothing held a garbled claim is no claim.
    CMatchAnswerRule fresh;
    CWvWMatch match = RunningMatch();
    match.objectives[3].guildId = u"\uFFFD";
    match.objectives[3].guildName = u"x";
    fresh.Judge(match, u"2-1");
    EXPECT_TRUE(match.objectives[3].guildId.empty());
    EXPECT_TRUE(match.objectives[3].guildName.empty());
}

} // namespace
} // namespace velmora
