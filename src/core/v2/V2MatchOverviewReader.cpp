/*
 * Turns the match overview document into CMatchEntry records and judges whether a list of them is
 * usable. ReadDocument checks every record with ReadMatch. ReadMatch gathers the "worlds" triple,
 * the "all_worlds" lists, the id and the two times, and only after the whole record has been read
 * does it name each side through SideId. IsOverview and IsComplete then judge the resulting list.
 */
#include "core/v2/V2MatchOverviewReader.h"

#include "core/text/Utf8Decoder.h"
#include "core/v2/JsonDocument.h"
#include "core/v2/JsonFields.h"
#include "core/v2/ServiceTime.h"

namespace velmora {

namespace {

using simdjson::dom::element;

// World ids from "worlds"; a side the record does not give stays 0.
struct CSides {
    int red = 0;
    int blue = 0;
    int green = 0;
};

// Appends to ids. The caller only passes an empty list, so a side holds at most kMaxIdsPerSide
// ids, and any item that is not a 32-bit integer fails the whole record.
bool ReadIds(element value, std::vector<int>& ids) {
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS ||
        array.size() > CV2MatchOverviewReader::kMaxIdsPerSide) {
        return false;
    }
    for (const auto item : array) {
        std::int32_t id = 0;
        if (!CJsonFields::Int32(item, id)) {
            return false;
        }
        ids.push_back(id);
    }
    return true;
}

bool ReadAllWorlds(element value, CMatchEntry& match) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    for (const auto field : object) {
        std::vector<int>* ids = field.key == "red"     ? &match.redAllWorlds
                                : field.key == "blue"  ? &match.blueAllWorlds
                                : field.key == "green" ? &match.greenAllWorlds
                                                       : nullptr;
        // A side whose list is already filled, as after a repeated key, fails the record. Keys
        // other than the three colours are ignored.
        if (ids && (!ids->empty() || !ReadIds(field.value, *ids))) {
            return false;
        }
    }
    return true;
}

bool ReadTime(element value, std::u16string& text, TimeSec& time) {
    std::string_view utf8;
    if (!CJsonFields::Text(value, utf8)) {
        return false;
    }
    text = CUtf8Decoder::Decode(utf8);
    // An unparsable time becomes 0 while its text is kept, so the record still counts as having
    // that time.
    time = CServiceTime::ParseUtc(utf8).value_or(0);
    return true;
}

bool ReadMatch(element value, CMatchEntry& match) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    bool haveId = false;
    bool haveStart = false;
    bool haveEnd = false;
    CSides worlds;
    for (const auto field : object) {
        const std::string_view key = field.key;
        bool good = true;
        if (key == "id") {
            std::string_view id;
            // An empty id counts as missing. A non-text id leaves matchId empty and fails the
            // record at once.
            good = haveId = CJsonFields::Text(field.value, id) && !id.empty();
            match.matchId = CUtf8Decoder::Decode(id);
        } else if (key == "worlds") {
            good = CJsonFields::TeamTriple(field.value, worlds.red, worlds.blue, worlds.green);
        } else if (key == "all_worlds") {
            good = ReadAllWorlds(field.value, match);
        } else if (key == "start_time") {
            good = haveStart = ReadTime(field.value, match.startText, match.startTime);
        } else if (key == "end_time") {
            good = haveEnd = ReadTime(field.value, match.endText, match.endTime);
        }
        if (!good) {
            return false;
        }
    }
    // Sides are named only after the loop because "worlds" and "all_worlds" may come in either
    // order.
    match.redWorld = CV2MatchOverviewReader::SideId(match.redAllWorlds, worlds.red);
    match.blueWorld = CV2MatchOverviewReader::SideId(match.blueAllWorlds, worlds.blue);
    match.greenWorld = CV2MatchOverviewReader::SideId(match.greenAllWorlds, worlds.green);
    return haveId && haveStart && haveEnd;
}

} // namespace

std::optional<std::vector<CMatchEntry>>
CV2MatchOverviewReader::ReadDocument(std::string_view utf8) {
    CJsonDocument document(kMaxDocumentBytes);
    simdjson::dom::array array;
    if (!document.Parse(utf8) || !document.AsArray(array)) {
        return std::nullopt;
    }
    std::vector<CMatchEntry> matches;
    for (const auto value : array) {
        CMatchEntry match;
        if (!ReadMatch(value, match)) {
            return std::nullopt;
        }
        // Records past the cap are still checked, so one malformed record anywhere fails the whole
        // document.
        if (matches.size() < static_cast<std::size_t>(CMatchListReader::kMaxMatches)) {
            matches.push_back(std::move(match));
        }
    }
    return matches;
}

bool CV2MatchOverviewReader::IsOverview(std::string_view utf8) {
    const auto matches = ReadDocument(utf8);
    return matches && !matches->empty();
}

// Example: all_worlds {1008, 11005} with world 1008 gives 11005, the first team id. {1008} with
// world 0 gives 1008, and {} with world 0 gives 0.
int CV2MatchOverviewReader::SideId(const std::vector<int>& allWorlds, int world) {
    for (const int id : allWorlds) {
        if (IsTeamId(id)) {
            return id;
        }
    }
    if (world != 0) {
        return world;
    }
    return allWorlds.empty() ? 0 : allWorlds.front();
}

bool CV2MatchOverviewReader::IsComplete(const std::vector<CMatchEntry>& matches) {
    if (matches.empty()) {
        return false;
    }
    for (const CMatchEntry& match : matches) {
        // A side id of 0 means the record named no one for that side.
        if (match.redWorld == 0 || match.blueWorld == 0 || match.greenWorld == 0) {
            return false;
        }
    }
    return true;
}

} // namespace velmora
