/*
 * Takes a parsed match document plus the slot table from objectives.tsv and builds the values each
 * snapshot slot should hold, so a test can compare the program's own reading against them.
 * CIndependentSlots::Load reads the table into three lookups. ExpectedMatch then walks each map's
 * objectives, counts spawns and mercenaries, and places every other objective into a slot, either
 * by its place number or by its rank within its kind. Bad input is reported with ADD_FAILURE or
 * EXPECT_EQ and the test keeps running with partial results, but at() lookups still throw when a
 * key is absent.
 */
#pragma once

// A second, simpler reading of the current web service's match documents for
// the tests: nlohmann-json for the document, the source notes of
// objectives.tsv for the slots, the C library for the times.

#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// Seconds since 1970 of "2025-04-18T11:01:25Z", by the C library.
inline std::int64_t UtcSeconds(const std::string& text) {
    // Zero-initialised so that fields strptime never sets are not left indeterminate when timegm
    // reads them.
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    // A partial parse, such as trailing fractional seconds, leaves end on the rest of the text and
    // counts as a failure. The test is marked failed and 0 is returned so the caller can go on.
    if (end == nullptr || *end != '\0') {
        ADD_FAILURE() << "not a service time: " << text;
        return 0;
    }
    // timegm reads the fields as UTC, where mktime would apply the local time zone.
    return static_cast<std::int64_t>(timegm(&parts));
}

// Any word other than these three gives 0.
inline int TeamCode(const std::string& word) {
    return word == "Green" ? 1 : word == "Blue" ? 2 : word == "Red" ? 3 : 0;
}

// Codes 1 to 4 select the rows of CExpectedMatch::scores and bloodlust after row 0, which holds
// the match as a whole.
inline int MapCode(const std::string& word) {
    return word == "GreenHome"  ? 1
           : word == "BlueHome" ? 2
           : word == "RedHome"  ? 3
           : word == "Center"   ? 4
                                : -1;
}

// The slots as objectives.tsv describes them: per home, the slot of each
// place number, and the slots of each kind in ascending id.
struct CIndependentSlots {
    // Home comes from the mapped second column, and place is the second number of the coord note.
    std::map<std::pair<std::string, int>, int> byPlace;                     // (home, place) -> slot
    std::map<std::pair<std::string, std::string>, std::vector<int>> byKind; // (home, kind)
    // Taken from the first number of the coord note.
    std::map<int, int> shippedMap;                                          // slot -> map id

    // Every type other than the four named ones falls into Ruins, so a home has at most five
    // kinds.
    static std::string Kind(const std::string& type) {
        if (type == "Camp" || type == "Tower" || type == "Keep" || type == "Castle") {
            return type;
        }
        return "Ruins";
    }

    // If the file cannot be opened, this returns the empty table, and the later at() lookups in
    // ExpectedMatch throw.
    static CIndependentSlots Load() {
        static const std::map<std::string, std::string> kHome = {
            {"EBG", "Center"}, {"Red", "RedHome"}, {"Green", "GreenHome"}, {"Blue", "BlueHome"}};
        CIndependentSlots slots;
        std::ifstream file(SharedDataDir() / "objectives.tsv");
        if (!file) {
            ADD_FAILURE() << "cannot read " << SharedDataDir() / "objectives.tsv";
            return slots;
        }
        // Only the current service's id is read. For example, a note containing "coord=v2 7-12"
        // gives map 7 and place 12.
        const std::regex currentId("coord=v2 (\\d+)-(\\d+)");
        std::string line;
        std::getline(file, line); // heading
        while (std::getline(file, line)) {
            std::vector<std::string> fields;
            std::stringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '\t');) {
                fields.push_back(cell);
            }
            std::smatch found;
            // A line with fewer than ten cells or no coord note is reported and skipped, and
            // loading continues.
            if (fields.size() < 10 || !std::regex_search(fields[9], found, currentId)) {
                ADD_FAILURE() << "unexpected line in objectives.tsv: " << line;
                continue;
            }
            const int slot = std::stoi(fields[0]);
            // at() throws on a home word outside the four in kHome.
            const std::string home = kHome.at(fields[1]);
            slots.byPlace[{home, std::stoi(found[2])}] = slot;
            slots.byKind[{home, Kind(fields[2])}].push_back(slot);
            slots.shippedMap[slot] = std::stoi(found[1]);
        }
        // After sorting, the i-th slot of a kind is the one with the i-th smallest id.
        // ExpectedMatch pairs it with the objective that has the i-th smallest number.
        for (auto& [key, list] : slots.byKind) {
            std::sort(list.begin(), list.end());
        }
        return slots;
    }
};

// What one slot of a snapshot should hold.
struct CExpectedSlot {
    // The service's "map-number" id as text.
    std::string v2Id;
    int map = 0;
    // A TeamCode value.
    int owner = 0;
    std::string guild;
    std::int64_t since = 0;
    // Stays 0, and guild stays empty, when the objective has no claim.
    std::int64_t claimedAt = 0;
    int points = 0;
    std::string kind;
};

struct CExpectedMatch {
    std::map<int, CExpectedSlot> slots;
    // Row 0 is the match and rows 1..4 follow MapCode. Each triple is red, blue, green, in the
    // order the triple lambda fills it.
    int scores[5][3] = {};
    // Per map code, the TeamCode of the Bloodlust owner, or 0 when the map has none.
    int bloodlust[5] = {};
    int spawns = 0;
    int mercenaries = 0;
};

inline CExpectedMatch ExpectedMatch(const nlohmann::json& match, const CIndependentSlots& rule) {
    CExpectedMatch expected;
    const auto triple = [](const nlohmann::json& scores, int(&into)[3]) {
        into[0] = scores.at("red");
        into[1] = scores.at("blue");
        into[2] = scores.at("green");
    };
    triple(match.at("scores"), expected.scores[0]);
    for (const auto& map : match.at("maps")) {
        const std::string home = map.at("type");
        const int code = MapCode(home);
        triple(map.at("scores"), expected.scores[code]);
        // If a map lists more than one Bloodlust bonus, the last one wins.
        for (const auto& bonus : map.at("bonuses")) {
            if (bonus.at("type") == "Bloodlust") {
                expected.bloodlust[code] = TeamCode(bonus.at("owner"));
            }
        }
        // Desert-like maps: objectives of each kind by ascending number.
        std::map<std::string, std::vector<std::pair<int, const nlohmann::json*>>> byKind;
        const auto put = [&](int slot, const nlohmann::json& objective) {
            CExpectedSlot& out = expected.slots[slot];
            out.v2Id = objective.at("id");
            out.map = code;
            out.owner = TeamCode(objective.at("owner"));
            out.kind = objective.at("type");
            // A missing or null claimed_by leaves guild empty and claimedAt 0, and claimed_at is
            // then not read at all.
            if (objective.contains("claimed_by") && !objective.at("claimed_by").is_null()) {
                out.guild = objective.at("claimed_by");
                out.claimedAt = UtcSeconds(objective.at("claimed_at"));
            }
            out.since = UtcSeconds(objective.at("last_flipped"));
            out.points = objective.at("points_tick");
        };
        for (const auto& objective : map.at("objectives")) {
            const std::string id = objective.at("id");
            const std::string kind = objective.at("type");
            // Ids have the form "<map>-<number>": the part before the dash is the map id and the
            // part after it is the place number.
            const int mapId = std::stoi(id.substr(0, id.find('-')));
            const int number = std::stoi(id.substr(id.find('-') + 1));
            // Spawns and mercenaries are only counted and never take a slot.
            if (kind == "Spawn") {
                ++expected.spawns;
            } else if (kind == "Mercenary") {
                ++expected.mercenaries;
            } else if (mapId == 38 || mapId == 94 || mapId == 95 || mapId == 96) {
                // Objectives on these maps go to the slot with the same home and place number.
                // at() throws if objectives.tsv has no such slot.
                put(rule.byPlace.at({home, number}), objective);
            } else {
                byKind[kind].emplace_back(number, &objective);
            }
        }
        // Example: objectives numbered 5, 2 and 9 of one kind, with slots 40, 41 and 42 for that
        // home and kind, give 2→40, 5→41 and 9→42.
        for (auto& [kind, members] : byKind) {
            std::sort(members.begin(), members.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            const auto& slots = rule.byKind.at({home, kind});
            // A count mismatch fails the test, but the loop below still fills as many slots as the
            // shorter list allows.
            EXPECT_EQ(members.size(), slots.size()) << home << " " << kind;
            for (std::size_t i = 0; i < members.size() && i < slots.size(); ++i) {
                put(slots[i], *members[i].second);
            }
        }
    }
    return expected;
}

} // namespace velmora::test
