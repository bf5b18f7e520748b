/*
 * Simulates a three-team match over four maps in fixed steps and reports its state as JSON.
 * AdvanceTo runs Step until the next step would pass the requested time or the match end. Each
 * step adds random kill points, sometimes flips an objective, lets holdings gain or lose guild
 * claims, and on tick boundaries scores every owned objective. Points go into per-map totals and
 * into a per-skirmish table that grows on demand. holdings_, indexed by objective id, keeps each
 * place's owner, flip time, claim wish and guild. Every draw comes from random_, so the order of
 * calls within a step decides the outcome for a seed.
 */
#include "MatchSimulation.h"

#include "GuildRoster.h"
#include "JsonText.h"
#include "ObjectiveLayout.h"
#include "V2Layout.h"

#include "core/v2/V2Kind.h"

#include <algorithm>

namespace velmora::replay {

namespace {

// Chances per step: at 0.06 a capture happens about once in 17 steps; the release chance is far
// smaller so claims last long.
constexpr double kCaptureChancePerStep = 0.06;
constexpr double kClaimChancePerStep = 0.2;
constexpr double kReleaseChancePerStep = 0.0008;
constexpr double kKillChancePerStep = 0.12;

// Team numbers are 1 green, 2 blue and 3 red; anything else, including 0, is neutral.
const char* TeamWord(int team) {
    switch (team) {
    case 1:
        return "Green";
    case 2:
        return "Blue";
    case 3:
        return "Red";
    default:
        return "Neutral";
    }
}

const char* MapWord(int map) {
    switch (map) {
    case 1:
        return "GreenHome";
    case 2:
        return "BlueHome";
    case 3:
        return "RedHome";
    default:
        return "Center";
    }
}

// How often an objective of a type changes hands, relatively.
int CaptureWeight(const CObjectivePlace& place) {
    // Weights for the capture draw: a type 1 place is picked six times as often as a type 4, and
    // unknown types get 4.
    switch (place.type) {
    case 1:
        return 6;
    case 2:
        return 3;
    case 3:
        return 2;
    case 4:
        return 1;
    default:
        return 4;
    }
}

constexpr int kScoreOrder[] = {3, 2, 1}; // red, blue, green in the document
// Map order of the older document: RedHome, GreenHome, BlueHome, Center.
constexpr int kMapOrder[] = {3, 1, 2, 4};

} // namespace

// An all-zero guildWorlds means the teams' guilds come from the match's own worlds. Every holding
// starts with its place's home team, which is 0 for neutral places, flipped at start.
CMatchSimulation::CMatchSimulation(std::string id, std::array<int, 3> worlds, TimeSec start,
                                   TimeSec end, std::uint64_t seed, const CGuildRoster& guilds,
                                   std::array<int, 3> guildWorlds)
    : id_(std::move(id)), worlds_(worlds),
      guildWorlds_(guildWorlds == std::array<int, 3>{} ? worlds : guildWorlds), start_(start),
      end_(end), now_(start), guilds_(guilds), random_(seed) {
    for (const auto& place : ObjectivePlaces()) {
        auto& holding = holdings_[static_cast<std::size_t>(place.id)];
        holding.owner = place.home;
        holding.since = start;
        // Home keeps and towers carry their world's guilds from the start.
        holding.claimWanted = place.home != 0 && place.type >= 2 && random_.Chance(0.5);
    }
}

// Team 3 (red) reads index 0, team 2 index 1 and team 1 index 2, matching the red, blue, green
// order of the world arrays.
int CMatchSimulation::WorldOfTeam(int team) const {
    switch (team) {
    case 3:
        return guildWorlds_[0];
    case 2:
        return guildWorlds_[1];
    case 1:
        return guildWorlds_[2];
    default:
        return 0;
    }
}

void CMatchSimulation::AdvanceTo(TimeSec time) {
    // Only whole steps run and now_ never passes the target or end_, so calling again with the
    // same time does nothing, and a partial step waits for a later call.
    const TimeSec target = std::min(time, end_);
    while (now_ + kStepSeconds <= target) {
        Step();
    }
}

void CMatchSimulation::Step() {
    // Kills, capture, claims and tick always draw in this order; changing the order changes every
    // later draw for the same seed. A tick happens only on a step whose elapsed time is an exact
    // multiple of kTickSeconds.
    now_ += kStepSeconds;
    AddKillPoints();
    if (random_.Chance(kCaptureChancePerStep)) {
        Capture();
    }
    ClaimAndRelease();
    if ((now_ - start_) % kTickSeconds == 0) {
        ScoreTick();
    }
}

void CMatchSimulation::AddScore(int map, int team, std::int64_t points) {
    scores_[static_cast<std::size_t>(map)][static_cast<std::size_t>(team)] += points;
    // Subtracting one second puts points scored exactly on a skirmish boundary into the skirmish
    // just ending: elapsed kSkirmishSeconds gives index 0. The max guards the case where no time
    // has passed.
    const auto skirmish =
        static_cast<std::size_t>(std::max<TimeSec>(now_ - start_ - 1, 0) / kSkirmishSeconds);
    if (skirmishes_.size() <= skirmish) {
        skirmishes_.resize(skirmish + 1);
    }
    skirmishes_[skirmish][static_cast<std::size_t>(map)][static_cast<std::size_t>(team)] += points;
}

void CMatchSimulation::ScoreTick() {
    for (const auto& place : ObjectivePlaces()) {
        const int owner = holdings_[static_cast<std::size_t>(place.id)].owner;
        // Neutral places score nothing.
        if (owner != 0) {
            AddScore(place.map, owner, place.Points());
        }
    }
}

void CMatchSimulation::AddKillPoints() {
    for (int map = 1; map <= 4; ++map) {
        for (int team = 1; team <= 3; ++team) {
            // Each of the twelve map and team pairs rolls on its own every step.
            if (random_.Chance(kKillChancePerStep)) {
                const int kills = random_.Between(1, 4);
                AddScore(map, team, kills);
                kills_[static_cast<std::size_t>(map)][static_cast<std::size_t>(team)] += kills;
                // One of the two other teams, without drawing another number
                // (the original service's documents stay as they were).
                const int victim = (team + kills % 2) % 3 + 1;
                deaths_[static_cast<std::size_t>(map)][static_cast<std::size_t>(victim)] += kills;
            }
        }
    }
}

void CMatchSimulation::Capture() {
    const auto places = ObjectivePlaces();
    int total = 0;
    for (const auto& place : places) {
        total += CaptureWeight(place);
    }
    // The weighted pick subtracts weights until the count goes negative: with weights 6 then 3,
    // pick 7 leaves 1 after the first place and -2 after the second, so the second is chosen.
    int pick = static_cast<int>(random_.Below(static_cast<std::uint32_t>(total)));
    const CObjectivePlace* chosen = &places.front();
    for (const auto& place : places) {
        pick -= CaptureWeight(place);
        if (pick < 0) {
            chosen = &place;
            break;
        }
    }
    auto& holding = holdings_[static_cast<std::size_t>(chosen->id)];
    // Neutral places have no protection; owned ones cannot flip again within kProtectionSeconds.
    if (holding.owner != 0 && now_ - holding.since < kProtectionSeconds) {
        return; // still protected after its last capture
    }
    // A borderland's own team is the likeliest to take its places back.
    const int homeTeam = chosen->map == 4 ? 0 : chosen->map;
    int attacker = random_.Between(1, 3);
    if (homeTeam != 0 && homeTeam != holding.owner && random_.Chance(0.5)) {
        attacker = homeTeam;
    }
    // An attacker that already owns the place passes to the next team (3 wraps to 1), so the place
    // changes hands.
    if (attacker == holding.owner) {
        attacker = attacker % 3 + 1;
    }
    holding.owner = attacker;
    holding.guild.clear();
    holding.since = now_;
    // Ruins are never claimed; a new owner wants a claim with chance 0.4 on type 1 and 0.8 on
    // other types.
    holding.claimWanted = !chosen->IsRuin() && random_.Chance(chosen->type == 1 ? 0.4 : 0.8);
    // Bloodlust is recomputed only when a ruin flips.
    if (chosen->IsRuin()) {
        UpdateBloodlust(chosen->map);
    }
}

void CMatchSimulation::ClaimAndRelease() {
    for (const auto& place : ObjectivePlaces()) {
        auto& holding = holdings_[static_cast<std::size_t>(place.id)];
        if (holding.owner == 0 || place.IsRuin()) {
            continue;
        }
        if (holding.claimWanted) {
            // A claim can come only 30 seconds or more after the flip, and then at 0.2 per step.
            // If the owner's world has no guilds, the wish is still cleared, so the place stays
            // unclaimed until it flips again.
            if (now_ - holding.since >= 30 && random_.Chance(kClaimChancePerStep)) {
                const auto& candidates = guilds_.GuildsOf(WorldOfTeam(holding.owner));
                if (!candidates.empty()) {
                    holding.guild =
                        candidates[random_.Below(static_cast<std::uint32_t>(candidates.size()))]
                            ->id;
                    holding.claimedAt = now_;
                }
                holding.claimWanted = false;
            }
        } else if (!holding.guild.empty() && random_.Chance(kReleaseChancePerStep)) {
            holding.guild.clear();
            // Some objectives are claimed again by another guild later.
            holding.claimWanted = random_.Chance(0.5);
        }
    }
}

// The team holding three or more ruins of a borderland has its bloodlust;
// below that the bonus stays where it was.
void CMatchSimulation::UpdateBloodlust(int map) {
    // Counts ruins by owner, with slot 0 for neutral. When more than one team reaches three, the
    // higher team number wins.
    std::array<int, 4> held{};
    for (const auto& place : ObjectivePlaces()) {
        if (place.map == map && place.IsRuin()) {
            ++held[static_cast<std::size_t>(holdings_[static_cast<std::size_t>(place.id)].owner)];
        }
    }
    for (int team = 1; team <= 3; ++team) {
        if (held[static_cast<std::size_t>(team)] >= 3) {
            bloodlust_[static_cast<std::size_t>(map)] = team;
        }
    }
}

std::string CMatchSimulation::DetailsDocument() const {
    CJsonText json;
    json.BeginObject();
    json.Key("match_id").String(id_);
    json.Key("scores").BeginArray();
    // Each team's total is the sum of its four map scores, written red, blue, green.
    for (const int team : kScoreOrder) {
        std::int64_t total = 0;
        for (int map = 1; map <= 4; ++map) {
            total += scores_[static_cast<std::size_t>(map)][static_cast<std::size_t>(team)];
        }
        json.Int(total);
    }
    json.EndArray();
    json.Key("maps").BeginArray();
    for (const int map : kMapOrder) {
        json.BeginObject();
        json.Key("type").String(MapWord(map));
        json.Key("scores").BeginArray();
        for (const int team : kScoreOrder) {
            json.Int(scores_[static_cast<std::size_t>(map)][static_cast<std::size_t>(team)]);
        }
        json.EndArray();
        json.Key("objectives").BeginArray();
        for (const auto& place : ObjectivePlaces()) {
            if (place.map != map) {
                continue;
            }
            const auto& holding = holdings_[static_cast<std::size_t>(place.id)];
            json.BeginObject();
            json.Key("id").Int(place.id);
            json.Key("owner").String(TeamWord(holding.owner));
            // An unclaimed place omits owner_guild rather than writing null.
            if (!holding.guild.empty()) {
                json.Key("owner_guild").String(holding.guild);
            }
            json.EndObject();
        }
        json.EndArray();
        json.Key("bonuses").BeginArray();
        // Without bloodlust the bonuses array is written empty.
        if (bloodlust_[static_cast<std::size_t>(map)] != 0) {
            json.BeginObject();
            json.Key("type").String("bloodlust");
            json.Key("owner").String(TeamWord(bloodlust_[static_cast<std::size_t>(map)]));
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Take();
}

namespace {

constexpr int kSideOrder[] = {3, 2, 1}; // red, blue, green, as the service lists them
// The current shape lists the Center map first, then red, blue and green homes.
constexpr int kCurrentMapOrder[] = {4, 3, 2, 1};
// Yaks delivered to an objective: one every five minutes it is held, at most
// the last tier's 140; tiers at 20, 60 and 140.
constexpr TimeSec kSecondsPerYak = 300;
constexpr int kMaxYaks = 140;
constexpr int kTierYaks[] = {20, 60, 140};

// Reads indices 3, 2 and 1 as red, blue and green; index 0 is never written.
void WriteTeams(CJsonText& json, std::string_view key, const std::array<std::int64_t, 4>& values) {
    json.Key(key).BeginObject();
    json.Key("red").Int(values[3]).Key("blue").Int(values[2]).Key("green").Int(values[1]);
    json.EndObject();
}

// Counts the thresholds reached: 59 yaks gives tier 1, 60 gives 2 and 140 gives 3.
int Tier(int yaks) {
    int tier = 0;
    for (const int threshold : kTierYaks) {
        tier += yaks >= threshold ? 1 : 0;
    }
    return tier;
}

} // namespace

// slot is the objective id, and places are read at slot - 1, so ids must start at 1 and follow
// ObjectivePlaces order. Ruins stop early with zero points and no claim or yak fields.
void CMatchSimulation::WriteObjective(CJsonText& json, const CV2Layout& layout, int slot) const {
    const auto& holding = holdings_[static_cast<std::size_t>(slot)];
    const CObjectivePlace& place = ObjectivePlaces()[static_cast<std::size_t>(slot - 1)];
    const EV2Kind kind = layout.SlotKind(slot);
    json.BeginObject();
    json.Key("id").String(layout.SlotId(slot));
    json.Key("type").String(V2KindWord(kind));
    json.Key("owner").String(TeamWord(holding.owner));
    json.Key("last_flipped").String(UtcTimeText(holding.since));
    if (place.IsRuin()) {
        json.Key("points_tick").Int(0).Key("points_capture").Int(0);
        json.EndObject();
        return;
    }
    if (holding.guild.empty()) {
        json.Key("claimed_by").Null().Key("claimed_at").Null();
    } else {
        json.Key("claimed_by").String(holding.guild);
        json.Key("claimed_at").String(UtcTimeText(holding.claimedAt));
    }
    const int yaks =
        static_cast<int>(std::min<TimeSec>((now_ - holding.since) / kSecondsPerYak, kMaxYaks));
    json.Key("points_tick").Int(place.Points());
    // A place worth 5 per tick with 70 yaks is at tier 2, so capturing it gives 5 × 3 = 15.
    json.Key("points_capture").Int(place.Points() * (1 + Tier(yaks)));
    json.Key("yaks_delivered").Int(yaks);
    json.Key("guild_upgrades").BeginArray().EndArray();
    json.EndObject();
}

std::string CMatchSimulation::CurrentDocument(const CV2Layout& layout,
                                              const SideWorlds& sides) const {
    TeamCounts total{};
    TeamCounts kills{};
    TeamCounts deaths{};
    for (int map = 1; map <= 4; ++map) {
        for (int team = 1; team <= 3; ++team) {
            const auto m = static_cast<std::size_t>(map);
            const auto t = static_cast<std::size_t>(team);
            total[t] += scores_[m][t];
            kills[t] += kills_[m][t];
            deaths[t] += deaths_[m][t];
        }
    }
    // Victory points of the finished skirmishes: 5, 4 and 3 by place.
    TeamCounts victory{};
    // Only finished skirmishes earn victory points: 1.5 skirmishes elapsed counts one, and the one
    // in progress is left out.
    const auto finished =
        static_cast<std::size_t>(std::max<TimeSec>(now_ - start_, 0) / kSkirmishSeconds);
    for (std::size_t i = 0; i < skirmishes_.size() && i < finished; ++i) {
        TeamCounts sum{};
        for (int map = 1; map <= 4; ++map) {
            for (int team = 1; team <= 3; ++team) {
                sum[static_cast<std::size_t>(team)] +=
                    skirmishes_[i][static_cast<std::size_t>(map)][static_cast<std::size_t>(team)];
            }
        }
        for (int team = 1; team <= 3; ++team) {
            // better counts teams with strictly more points, so ties share the higher place: sums
            // 10, 10 and 5 give 5, 5 and 4.
            int better = 0;
            for (int other = 1; other <= 3; ++other) {
                better += sum[static_cast<std::size_t>(other)] > sum[static_cast<std::size_t>(team)]
                              ? 1
                              : 0;
            }
            victory[static_cast<std::size_t>(team)] += 5 - better;
        }
    }

    CJsonText json(false);
    json.BeginObject();
    json.Key("id").String(id_);
    json.Key("start_time").String(UtcTimeText(start_));
    json.Key("end_time").String(UtcTimeText(end_));
    WriteTeams(json, "scores", total);
    json.Key("worlds").BeginObject();
    const char* const colours[] = {"red", "blue", "green"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The side's legacy world: the first after its team.
        json.Key(colours[i]).Int(sides[i].size() > 1 ? sides[i][1] : worlds_[i]);
    }
    json.EndObject();
    json.Key("all_worlds").BeginObject();
    for (std::size_t i = 0; i < 3; ++i) {
        json.Key(colours[i]).BeginArray();
        for (const int world : sides[i]) {
            json.Int(world);
        }
        json.EndArray();
    }
    json.EndObject();
    WriteTeams(json, "deaths", deaths);
    WriteTeams(json, "kills", kills);
    WriteTeams(json, "victory_points", victory);
    json.Key("skirmishes").BeginArray();
    // Unlike victory points, the skirmish list includes the one in progress, numbered from 1.
    for (std::size_t i = 0; i < skirmishes_.size(); ++i) {
        json.BeginObject().Key("id").Int(static_cast<std::int64_t>(i) + 1);
        TeamCounts sum{};
        for (int map = 1; map <= 4; ++map) {
            for (int team = 1; team <= 3; ++team) {
                sum[static_cast<std::size_t>(team)] +=
                    skirmishes_[i][static_cast<std::size_t>(map)][static_cast<std::size_t>(team)];
            }
        }
        WriteTeams(json, "scores", sum);
        json.Key("map_scores").BeginArray();
        for (const int map : kCurrentMapOrder) {
            json.BeginObject().Key("type").String(CV2Layout::MapTypeOfHome(map));
            WriteTeams(json, "scores", skirmishes_[i][static_cast<std::size_t>(map)]);
            json.EndObject();
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
    json.Key("maps").BeginArray();
    for (const int map : kCurrentMapOrder) {
        const auto m = static_cast<std::size_t>(map);
        json.BeginObject();
        json.Key("id").Int(CV2Layout::MapIdOfHome(map));
        json.Key("type").String(CV2Layout::MapTypeOfHome(map));
        WriteTeams(json, "scores", scores_[m]);
        json.Key("bonuses").BeginArray();
        if (bloodlust_[m] != 0) {
            json.BeginObject().Key("type").String("Bloodlust");
            json.Key("owner").String(TeamWord(bloodlust_[m])).EndObject();
        }
        json.EndArray();
        json.Key("objectives").BeginArray();
        // Spawns take owners red, blue, green in turn by index, and count as flipped at the match
        // start.
        const auto spawns = layout.Spawns(map);
        for (std::size_t i = 0; i < spawns.size(); ++i) {
            json.BeginObject().Key("id").String(spawns[i]->id).Key("type").String("Spawn");
            json.Key("owner").String(TeamWord(kSideOrder[i % 3]));
            json.Key("last_flipped").String(UtcTimeText(start_));
            json.Key("points_tick").Int(0).Key("points_capture").Int(0).EndObject();
        }
        // The map's objectives follow its spawns, in ObjectivePlaces order.
        for (const auto& place : ObjectivePlaces()) {
            if (place.map == map) {
                WriteObjective(json, layout, place.id);
            }
        }
        json.EndArray();
        WriteTeams(json, "deaths", deaths_[m]);
        WriteTeams(json, "kills", kills_[m]);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Take();
}

} // namespace velmora::replay
