#include "MatchSimulation.h"

#include "GuildRoster.h"
#include "JsonText.h"
#include "ObjectiveLayout.h"

#include <algorithm>

namespace velmora::replay {

namespace {

constexpr double kCaptureChancePerStep = 0.06;
constexpr double kClaimChancePerStep = 0.2;
constexpr double kReleaseChancePerStep = 0.0008;
constexpr double kKillChancePerStep = 0.12;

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
constexpr int kMapOrder[] = {3, 1, 2, 4};

} // namespace

CMatchSimulation::CMatchSimulation(std::string id, std::array<int, 3> worlds, TimeSec start,
                                   TimeSec end, std::uint64_t seed, const CGuildRoster& guilds)
    : id_(std::move(id)), worlds_(worlds), start_(start), end_(end), now_(start), guilds_(guilds),
      random_(seed) {
    for (const auto& place : ObjectivePlaces()) {
        auto& holding = holdings_[static_cast<std::size_t>(place.id)];
        holding.owner = place.home;
        holding.since = start;
        // Home keeps and towers carry their world's guilds from the start.
        holding.claimWanted = place.home != 0 && place.type >= 2 && random_.Chance(0.5);
    }
}

int CMatchSimulation::WorldOfTeam(int team) const {
    switch (team) {
    case 3:
        return worlds_[0];
    case 2:
        return worlds_[1];
    case 1:
        return worlds_[2];
    default:
        return 0;
    }
}

void CMatchSimulation::AdvanceTo(TimeSec time) {
    const TimeSec target = std::min(time, end_);
    while (now_ + kStepSeconds <= target) {
        Step();
    }
}

void CMatchSimulation::Step() {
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

void CMatchSimulation::ScoreTick() {
    for (const auto& place : ObjectivePlaces()) {
        const int owner = holdings_[static_cast<std::size_t>(place.id)].owner;
        if (owner != 0) {
            scores_[static_cast<std::size_t>(place.map)][static_cast<std::size_t>(owner)] +=
                place.Points();
        }
    }
}

void CMatchSimulation::AddKillPoints() {
    for (int map = 1; map <= 4; ++map) {
        for (int team = 1; team <= 3; ++team) {
            if (random_.Chance(kKillChancePerStep)) {
                scores_[static_cast<std::size_t>(map)][static_cast<std::size_t>(team)] +=
                    random_.Between(1, 4);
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
    if (holding.owner != 0 && now_ - holding.since < kProtectionSeconds) {
        return; // still protected after its last capture
    }
    // A borderland's own team is the likeliest to take its places back.
    const int homeTeam = chosen->map == 4 ? 0 : chosen->map;
    int attacker = random_.Between(1, 3);
    if (homeTeam != 0 && homeTeam != holding.owner && random_.Chance(0.5)) {
        attacker = homeTeam;
    }
    if (attacker == holding.owner) {
        attacker = attacker % 3 + 1;
    }
    holding.owner = attacker;
    holding.guild.clear();
    holding.since = now_;
    holding.claimWanted = !chosen->IsRuin() && random_.Chance(chosen->type == 1 ? 0.4 : 0.8);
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
            if (now_ - holding.since >= 30 && random_.Chance(kClaimChancePerStep)) {
                const auto& candidates = guilds_.GuildsOf(WorldOfTeam(holding.owner));
                if (!candidates.empty()) {
                    holding.guild =
                        candidates[random_.Below(static_cast<std::uint32_t>(candidates.size()))]
                            ->id;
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
            if (!holding.guild.empty()) {
                json.Key("owner_guild").String(holding.guild);
            }
            json.EndObject();
        }
        json.EndArray();
        json.Key("bonuses").BeginArray();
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

} // namespace velmora::replay
