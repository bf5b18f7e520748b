/*
 * Reads the match list JSON array into three CTeamStanding records per match, in green, blue, red
 * order. ReadMatch gathers a match's id, worlds, all_worlds and four scoring triples, spreads them
 * over the three sides and ranks them with AssignPlaces. ReadDocument appends matches in document
 * order. Any malformed match fails the whole document, even one past kMaxMatches, because each
 * match is checked before the cap decides whether to keep it.
 */
#include "core/v2/V2StandingsReader.h"

#include "core/model/Codes.h"
#include "core/text/Utf8Decoder.h"
#include "core/v2/JsonDocument.h"
#include "core/v2/JsonFields.h"
#include "core/v2/V2MatchOverviewReader.h"

#include <array>

namespace velmora {

namespace {

using simdjson::dom::element;

// read records whether TeamTriple succeeded, so a missing triple can be told apart from one of
// zeros.
struct CTriple {
    std::int32_t red = 0;
    std::int32_t blue = 0;
    std::int32_t green = 0;
    bool read = false;
};

bool ReadTriple(element value, CTriple& triple) {
    triple.read = CJsonFields::TeamTriple(value, triple.red, triple.blue, triple.green);
    return triple.read;
}

// "R-T" with a region and a tier of one or two digits each.
bool ReadMatchId(std::string_view id, int& region, int& tier) {
    // The dash must be at position 1 or 2, followed by one or two characters. For example, "2-14"
    // gives region 2 and tier 14, while "123-1", "-1", "1-" and "1-2-3" fail.
    const auto dash = id.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 2 || id.size() - dash - 1 == 0 ||
        id.size() - dash - 1 > 2) {
        return false;
    }
    int numbers[2] = {0, 0};
    const std::string_view parts[2] = {id.substr(0, dash), id.substr(dash + 1)};
    // Only ASCII digits pass, with no sign; at most two digits keep each number within 0..99.
    for (int i = 0; i < 2; ++i) {
        for (const char c : parts[i]) {
            if (c < '0' || c > '9') {
                return false;
            }
            numbers[i] = numbers[i] * 10 + (c - '0');
        }
    }
    region = numbers[0];
    tier = numbers[1];
    return true;
}

// Lists go to index 0, 1 and 2 for green, blue and red, the order of sides in ReadMatch. Other
// keys are ignored and an absent side keeps an empty list. A repeated side key appends its ids
// again. A side that is not an array of 32-bit integers, or is longer than kMaxIdsPerSide, fails.
bool ReadSideIds(element value, std::array<std::vector<int>, 3>& ids) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    for (const auto field : object) {
        const int index = field.key == "green"  ? 0
                          : field.key == "blue" ? 1
                          : field.key == "red"  ? 2
                                                : -1;
        if (index < 0) {
            continue;
        }
        simdjson::dom::array array;
        if (field.value.get_array().get(array) != simdjson::SUCCESS ||
            array.size() > CV2MatchOverviewReader::kMaxIdsPerSide) {
            return false;
        }
        for (const auto item : array) {
            std::int32_t id = 0;
            if (!CJsonFields::Int32(item, id)) {
                return false;
            }
            ids[static_cast<std::size_t>(index)].push_back(id);
        }
    }
    return true;
}

bool ReadMatch(element value, std::array<CTeamStanding, 3>& teams) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    std::u16string matchId;
    int region = 0;
    int tier = 0;
    bool haveId = false;
    // worlds is optional: when absent, pick reads 0 for every side.
    CTriple worlds, victoryPoints, scores, kills, deaths;
    std::array<std::vector<int>, 3> allWorlds;
    for (const auto field : object) {
        const std::string_view key = field.key;
        bool good = true;
        if (key == "id") {
            std::string_view id;
            // good and haveId are both false when the id is not text or not of the form "R-T",
            // which fails the whole match.
            good = haveId = CJsonFields::Text(field.value, id) && ReadMatchId(id, region, tier);
            matchId = CUtf8Decoder::Decode(id);
        } else if (key == "worlds") {
            good = ReadTriple(field.value, worlds);
        } else if (key == "all_worlds") {
            good = ReadSideIds(field.value, allWorlds);
        } else if (key == "victory_points") {
            good = ReadTriple(field.value, victoryPoints);
        } else if (key == "scores") {
            good = ReadTriple(field.value, scores);
        } else if (key == "kills") {
            good = ReadTriple(field.value, kills);
        } else if (key == "deaths") {
            good = ReadTriple(field.value, deaths);
        }
        if (!good) {
            return false;
        }
    }
    // The id and the four scoring triples are required; worlds and all_worlds may be missing.
    if (!haveId || !victoryPoints.read || !scores.read || !kills.read || !deaths.read) {
        return false;
    }
    const auto pick = [](const CTriple& triple, int side) {
        // Any side that is neither green nor blue reads the red value.
        return side == kTeamGreen ? triple.green : side == kTeamBlue ? triple.blue : triple.red;
    };
    const int sides[3] = {kTeamGreen, kTeamBlue, kTeamRed};
    for (std::size_t i = 0; i < 3; ++i) {
        CTeamStanding& team = teams[i];
        team.matchId = matchId;
        // A region other than 1 or 2 is stored as 0; the tier is kept as parsed.
        team.region = region == 1 || region == 2 ? region : 0;
        team.tier = tier;
        team.side = sides[i];
        // SideId receives this side's all_worlds list and its worlds value, which is 0 when worlds
        // was absent.
        team.teamId = CV2MatchOverviewReader::SideId(allWorlds[i], pick(worlds, sides[i]));
        team.victoryPoints = pick(victoryPoints, sides[i]);
        team.score = pick(scores, sides[i]);
        team.kills = pick(kills, sides[i]);
        team.deaths = pick(deaths, sides[i]);
    }
    CV2StandingsReader::AssignPlaces(teams.data(), teams.size());
    return true;
}

} // namespace

// A team's place is one plus the number of teams strictly ahead; a team never counts itself
// because neither comparison holds for equal values. Victory points 200, 150, 150 with scores 5,
// 9, 9 give places 1, 2, 2; with scores 5, 9, 7 they give 1, 2, 3.
void CV2StandingsReader::AssignPlaces(CTeamStanding* teams, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        int better = 0;
        for (std::size_t j = 0; j < count; ++j) {
            const bool ahead = teams[j].victoryPoints > teams[i].victoryPoints ||
                               (teams[j].victoryPoints == teams[i].victoryPoints &&
                                teams[j].score > teams[i].score);
            better += ahead ? 1 : 0;
        }
        teams[i].place = better + 1;
    }
}

std::optional<std::vector<CTeamStanding>> CV2StandingsReader::ReadDocument(std::string_view utf8) {
    CJsonDocument document(kMaxDocumentBytes);
    simdjson::dom::array array;
    if (!document.Parse(utf8) || !document.AsArray(array)) {
        return std::nullopt;
    }
    // An empty array gives an empty vector, not nullopt.
    std::vector<CTeamStanding> standings;
    std::size_t matches = 0;
    for (const auto value : array) {
        std::array<CTeamStanding, 3> teams;
        if (!ReadMatch(value, teams)) {
            return std::nullopt;
        }
        // The post-increment keeps matches 0 to kMaxMatches-1; later matches are still validated
        // above but not stored.
        if (matches++ < kMaxMatches) {
            standings.insert(standings.end(), teams.begin(), teams.end());
        }
    }
    return standings;
}

} // namespace velmora
