/*
 * Reads one match document into a CWvWMatch snapshot: the total scores, then each map's scores,
 * bloodlust holder and objectives. ReadMatch unwraps and checks the top level. ReadMap parses a
 * map's objectives into the reused facts and refs lists, asks the slot rule which slots they fill,
 * and hands each filled slot to FillSlot. FillSlot resolves guilds and, off shipped maps, takes
 * names and positions from the optional catalogue. The first failure stops the read and leaves its
 * reason in the result with no snapshot; the objective and bad-time counts gathered so far stay.
 */
#include "core/v2/V2MatchReader.h"

#include "core/model/Codes.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "core/v2/JsonFields.h"
#include "core/v2/ServiceTime.h"
#include "core/v2/V2ObjectiveCatalogue.h"

#include <charconv>
#include <vector>

namespace velmora {

namespace {

// What one objective of the document says.
struct CObjectiveFacts {
    // id and guild are views into the parsed document, so these facts must not be used after the
    // parser parses again.
    std::string_view id;
    // Team code from TeamFromUtf8; an unknown word gives 0.
    int owner = 0;
    std::string_view guild;
    TimeSec lastFlipped = 0;
    TimeSec claimedAt = 0;
    std::int32_t pointsTick = 0;
};

} // namespace

// The parser and the lists of one map, kept between reads.
struct CV2MatchReader::CParser {
    // Keeping the parser here lets every ReadDocument call reuse its buffers. refs and facts are
    // reused too and are cleared at the start of each map.
    simdjson::dom::parser parser{kMaxDocumentBytes};
    std::vector<CV2ObjectiveRef> refs;
    std::vector<CObjectiveFacts> facts;
};

namespace {

using simdjson::dom::element;

// Each half of an objective id must lie in 1..99999.
constexpr int kMaxIdNumber = 99999;

// The state of one read.
struct CRead {
    TimeSec snapshotTime;
    IGuildResolver& guilds;
    const CV2ObjectiveCatalogue* catalogue;
    const CObjectiveSlotRule& slots;
    std::vector<CV2ObjectiveRef>& refs;
    std::vector<CObjectiveFacts>& facts;
    CV2MatchReader::CResult& result;
    CWvWMatch& snapshot;
    // taken is shared by all maps of one read and is handed to every AssignMap call. homesSeen is
    // indexed by home map code.
    std::bitset<77> taken;
    std::bitset<5> homesSeen;

    // Returns false so that a failing step can return the call directly.
    bool Fail(const char* why) {
        result.failure = why;
        return false;
    }
};

// "1099-114" as map 1099, number 114; false for anything else.
bool SplitObjectiveId(std::string_view id, int& mapId, int& number) {
    // Splits at the first dash. "38--4" fails because the second half starts with '-', "38-0"
    // fails the range check, and "38-007" gives map 38, number 7.
    const std::size_t dash = id.find('-');
    if (dash == std::string_view::npos) {
        return false;
    }
    const auto whole = [](std::string_view text, int& value) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // from_chars accepts a leading minus for signed types, hence the front check. stop == end
        // rejects trailing text such as "114a", and an empty half fails.
        return !text.empty() && text.front() != '-' && error == std::errc{} && stop == end &&
               value >= 1 && value <= kMaxIdNumber;
    };
    return whole(id.substr(0, dash), mapId) && whole(id.substr(dash + 1), number);
}

// Ids are ASCII; anything else goes through the decoder.
std::u16string TextOf(std::string_view utf8) {
    // Widening byte by byte gives the right text only for ASCII.
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return CUtf8Decoder::Decode(utf8);
        }
    }
    return std::u16string(utf8.begin(), utf8.end());
}

int TeamFromUtf8(std::string_view word) {
    // Only these exact words match; any other word, including another letter case, gives 0.
    return word == "Green" ? kTeamGreen : word == "Blue" ? kTeamBlue : word == "Red" ? kTeamRed : 0;
}

int HomeFromUtf8(std::string_view word) {
    // Any other word gives kMapUnknown, which ReadMap treats as a map with no score record and no
    // slots.
    return word == "GreenHome"  ? kMapGreen
           : word == "BlueHome" ? kMapBlue
           : word == "RedHome"  ? kMapRed
           : word == "Center"   ? kMapCenter
                                : kMapUnknown;
}

// An optional time: null or absent is 0; a text that is no service time
// counts as bad and is 0 too.
bool ReadTime(element value, TimeSec& time, CRead& read) {
    std::string_view text;
    if (!CJsonFields::TextOrNull(value, text)) {
        return false;
    }
    if (!text.empty()) {
        const auto parsed = CServiceTime::ParseUtc(text);
        if (!parsed) {
            // A bad text does not fail the objective; only this count records it.
            ++read.result.badTimes;
        }
        time = parsed.value_or(0);
    }
    return true;
}

bool ReadObjective(element value, CObjectiveFacts& facts, CV2ObjectiveRef& ref, CRead& read) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return read.Fail("an objective is not an object");
    }
    bool haveId = false;
    bool haveKind = false;
    bool haveOwner = false;
    // Only id, type and owner are required. An unknown type or owner word still counts as present
    // and gives Other or 0. Unknown keys are ignored.
    for (const auto field : object) {
        std::string_view text;
        const std::string_view key = field.key;
        bool good = true;
        if (key == "id") {
            good = haveId = CJsonFields::Text(field.value, facts.id);
        } else if (key == "type") {
            good = haveKind = CJsonFields::Text(field.value, text);
            ref.kind = V2KindFromWord(text);
        } else if (key == "owner") {
            good = haveOwner = CJsonFields::Text(field.value, text);
            facts.owner = TeamFromUtf8(text);
        } else if (key == "last_flipped") {
            good = ReadTime(field.value, facts.lastFlipped, read);
        } else if (key == "claimed_by") {
            good = CJsonFields::TextOrNull(field.value, facts.guild);
        } else if (key == "claimed_at") {
            good = ReadTime(field.value, facts.claimedAt, read);
        } else if (key == "points_tick") {
            good = CJsonFields::Int32(field.value, facts.pointsTick);
        }
        if (!good) {
            return read.Fail("an objective member has the wrong type");
        }
    }
    if (!haveId || !haveKind || !haveOwner) {
        return read.Fail("an objective lacks its id, type or owner");
    }
    // An id not in map-number form keeps the objective, and the slot rule then sees a default
    // reference for it.
    if (!SplitObjectiveId(facts.id, ref.mapId, ref.number)) {
        ref = CV2ObjectiveRef{}; // outside the rule
    }
    return true;
}

// The first bloodlust bonus gives the holder; no such bonus gives 0.
bool ReadBloodlust(element value, int& holder, CRead& read) {
    simdjson::dom::array bonuses;
    if (value.get_array().get(bonuses) != simdjson::SUCCESS ||
        bonuses.size() > CV2MatchReader::kMaxBonusesPerMap) {
        return read.Fail("bonuses are not a short array");
    }
    // Reset here so that a map whose bonuses hold no bloodlust reports kTeamNone.
    holder = kTeamNone;
    bool found = false;
    // Every bonus is checked for shape, even after the holder is found.
    for (const auto bonus : bonuses) {
        simdjson::dom::object object;
        if (bonus.get_object().get(object) != simdjson::SUCCESS) {
            return read.Fail("a bonus is not an object");
        }
        std::string_view type;
        std::string_view owner;
        for (const auto field : object) {
            if ((field.key == "type" && !CJsonFields::Text(field.value, type)) ||
                (field.key == "owner" && !CJsonFields::Text(field.value, owner))) {
                return read.Fail("a bonus member has the wrong type");
            }
        }
        // Only the first bloodlust bonus decides; an owner word that is not a team gives 0.
        if (!found && CJsonFields::SameWord(type, "Bloodlust")) {
            holder = TeamFromUtf8(owner);
            found = true;
        }
    }
    return true;
}

void ApplyCatalogueFacts(CWvWObjective& objective, const CV2ObjectiveRef& ref, CRead& read) {
    const CV2CatalogueEntry* entry =
        read.catalogue ? read.catalogue->Find(ToUtf8(objective.v2Id)) : nullptr;
    // Without a catalogue or a matching entry, the service id serves as the name.
    objective.name = entry ? entry->name : objective.v2Id;
    objective.displayName = objective.name;
    objective.snapshotFacts |= CWvWObjective::kSnapshotName;
    // A ruin keeps the ruin kind of its slot.
    const int type = TypeCodeOfKind(ref.kind);
    // Camps through castles carry a type code. Ruins and the other kinds keep the type already in
    // the slot.
    if (type != kTypeNone) {
        objective.type = type;
        objective.snapshotFacts |= CWvWObjective::kSnapshotType;
    }
    if (entry && entry->hasCoord) {
        objective.x = CV2ObjectiveCatalogue::CanvasX(entry->coordX);
        objective.y = CV2ObjectiveCatalogue::CanvasY(entry->coordY);
        objective.snapshotFacts |= CWvWObjective::kSnapshotPosition;
    }
}

void FillSlot(int slot, int home, const CObjectiveFacts& facts, const CV2ObjectiveRef& ref,
              CRead& read) {
    CWvWObjective& objective = read.snapshot.objectives[static_cast<std::size_t>(slot)];
    objective.map = home;
    objective.owner = facts.owner;
    objective.guildId = TextOf(facts.guild);
    if (!objective.guildId.empty()) {
        // Guilds are resolved only for a claimed objective; an unclaimed one leaves the record,
        // name and tag fields untouched.
        CResolvedGuild guild = read.guilds.ResolveGuild(objective.guildId);
        objective.guild = std::move(guild.record);
        objective.guildName = std::move(guild.name);
        objective.guildTag = std::move(guild.tag);
    }
    objective.UpdateHeldTime(false, 0, read.snapshotTime);
    // v2Id must be set before ApplyCatalogueFacts, which looks the catalogue entry up by it.
    objective.v2Id = TextOf(facts.id);
    objective.lastFlipped = facts.lastFlipped;
    // A claim time counts only while a guild holds the objective.
    objective.claimedAt = objective.guildId.empty() ? 0 : facts.claimedAt;
    if (facts.lastFlipped > 0) {
        objective.since = facts.lastFlipped;
    }
    objective.points = facts.pointsTick;
    // Plain assignment, so the fact flags start afresh here; ApplyCatalogueFacts then ORs name,
    // type and position on top.
    objective.snapshotFacts = CWvWObjective::kSnapshotPoints;
    // On a shipped map the slot keeps its own name, type and position; only slots of other maps
    // take them from the catalogue.
    if (!read.slots.IsShippedMap(slot, ref.mapId)) {
        ApplyCatalogueFacts(objective, ref, read);
    }
}

bool ReadMap(element value, CRead& read) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return read.Fail("a map is not an object");
    }
    std::string_view type;
    bool haveType = false;
    bool haveScores = false;
    bool haveObjectives = false;
    CWvWScore score;
    int holder = kTeamNone;
    simdjson::dom::array objectives;
    // Keys may come in any order, so the objectives array is only stored here and read after the
    // loop. A member of the wrong type fails at once.
    for (const auto field : object) {
        const std::string_view key = field.key;
        if (key == "type") {
            haveType = CJsonFields::Text(field.value, type);
            if (!haveType) {
                return read.Fail("a map type is not a text");
            }
        } else if (key == "scores") {
            haveScores = CJsonFields::TeamTriple(field.value, score.redScore, score.blueScore,
                                                 score.greenScore);
            if (!haveScores) {
                return read.Fail("map scores are not red, blue and green numbers");
            }
        } else if (key == "objectives") {
            haveObjectives = field.value.get_array().get(objectives) == simdjson::SUCCESS &&
                             objectives.size() <= CV2MatchReader::kMaxObjectivesPerMap;
            if (!haveObjectives) {
                return read.Fail("map objectives are not an array of bounded size");
            }
        } else if (key == "bonuses") {
            if (!ReadBloodlust(field.value, holder, read)) {
                return false;
            }
        }
    }
    if (!haveType || !haveScores || !haveObjectives) {
        return read.Fail("a map lacks its type, scores or objectives");
    }

    // The lists are reused for every map, so they are cleared before filling.
    read.facts.clear();
    read.refs.clear();
    for (const auto item : objectives) {
        CObjectiveFacts facts;
        CV2ObjectiveRef ref;
        if (!ReadObjective(item, facts, ref, read)) {
            return false;
        }
        read.facts.push_back(facts);
        read.refs.push_back(ref);
        // Counted even when the map later proves unknown or a repeat.
        ++read.result.objectives;
    }

    // A map of an unknown type, or a second map of the same type, has no
    // score record and no slots.
    int home = HomeFromUtf8(type);
    if (home != kMapUnknown && read.homesSeen.test(static_cast<std::size_t>(home))) {
        home = kMapUnknown;
    }
    // AssignMap runs before the early return, so objectives of unknown maps still reach the slot
    // rule, the taken set and the diagnostic.
    const std::vector<int> slots =
        read.slots.AssignMap(home, read.refs, read.taken, read.result.diagnostic);
    if (home == kMapUnknown) {
        return true;
    }
    read.homesSeen.set(static_cast<std::size_t>(home));
    CWvWScore& record = read.snapshot.scores[static_cast<std::size_t>(home)];
    record.redScore = score.redScore;
    record.blueScore = score.blueScore;
    record.greenScore = score.greenScore;
    record.bloodlustHolder = holder;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A 0 means the objective got no slot. slots[i] belongs to facts[i] and refs[i].
        if (slots[i] != 0) {
            FillSlot(slots[i], home, read.facts[i], read.refs[i], read);
        }
    }
    return true;
}

bool ReadMatch(element root, CRead& read) {
    // The service answers "?ids=" requests with an array.
    simdjson::dom::array wrapper;
    // A bare object is read directly; only an array is unwrapped.
    if (root.get_array().get(wrapper) == simdjson::SUCCESS) {
        if (wrapper.size() != 1) {
            return read.Fail("an array that does not hold exactly one match");
        }
        root = *wrapper.begin();
    }
    simdjson::dom::object object;
    if (root.get_object().get(object) != simdjson::SUCCESS) {
        return read.Fail("the document is not an object");
    }
    bool haveScores = false;
    simdjson::dom::array maps;
    bool haveMaps = false;
    // The match totals go into score record 0; each map's record sits at its home code.
    CWvWScore& total = read.snapshot.scores[0];
    for (const auto field : object) {
        // id and the two times are optional and are skipped when not text. An unparsable time
        // gives 0.
        if (field.key == "id") {
            std::string_view id;
            if (CJsonFields::Text(field.value, id)) {
                read.result.matchId.assign(id);
            }
        } else if (field.key == "start_time" || field.key == "end_time") {
            std::string_view text;
            if (CJsonFields::Text(field.value, text)) {
                const TimeSec time = CServiceTime::ParseUtc(text).value_or(0);
                (field.key == "start_time" ? read.result.startTime : read.result.endTime) = time;
            }
        } else if (field.key == "scores") {
            haveScores = CJsonFields::TeamTriple(field.value, total.redScore, total.blueScore,
                                                 total.greenScore);
            if (!haveScores) {
                return read.Fail("scores are not red, blue and green numbers");
            }
        } else if (field.key == "maps") {
            haveMaps = field.value.get_array().get(maps) == simdjson::SUCCESS &&
                       maps.size() <= CV2MatchReader::kMaxMaps;
            if (!haveMaps) {
                return read.Fail("maps are not an array of bounded size");
            }
        }
    }
    if (!haveScores || !haveMaps) {
        return read.Fail("the match lacks its scores or maps");
    }
    // Maps are read in document order, so with homesSeen the first map of each home type wins.
    for (const auto map : maps) {
        if (!ReadMap(map, read)) {
            return false;
        }
    }
    return true;
}

} // namespace

CV2MatchReader::CV2MatchReader(CObjectiveSlotRule slots)
    : slots_(std::move(slots)), parser_(std::make_unique<CParser>()) {}

CV2MatchReader::~CV2MatchReader() = default;

CV2MatchReader::CResult CV2MatchReader::ReadDocument(std::string_view utf8, TimeSec snapshotTime,
                                                     IGuildResolver& guilds,
                                                     const CV2ObjectiveCatalogue* catalogue) {
    CResult result;
    // Checked before parsing, so an oversized document never reaches the parser.
    if (utf8.size() > kMaxDocumentBytes) {
        result.failure = "the document is too large";
        return result;
    }
    element root;
    if (const auto error = parser_->parser.parse(utf8.data(), utf8.size()).get(root)) {
        result.failure = std::string("not JSON: ") + simdjson::error_message(error);
        return result;
    }
    // Built apart and moved into the result only on success, so a failed read returns no partial
    // snapshot.
    auto snapshot = std::make_unique<CWvWMatch>(snapshotTime);
    snapshot->snapshotTime = snapshotTime;
    // The two trailing {} start taken and homesSeen empty for this read.
    CRead read{snapshotTime,   guilds, catalogue, slots_, parser_->refs,
               parser_->facts, result, *snapshot, {},     {}};
    if (ReadMatch(root, read)) {
        result.snapshot = std::move(snapshot);
    }
    return result;
}

CV2MatchReader::CResult CV2MatchReader::ReadDocument(std::u16string_view text, TimeSec snapshotTime,
                                                     IGuildResolver& guilds,
                                                     const CV2ObjectiveCatalogue* catalogue) {
    // Converts the text to UTF-8 and reads it through the overload above.
    return ReadDocument(std::string_view(ToUtf8(text)), snapshotTime, guilds, catalogue);
}

} // namespace velmora
