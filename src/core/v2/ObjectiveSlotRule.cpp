/*
 * Loads the slot table from a tab-separated file and uses it to give each objective of a match
 * document one of the 76 slots. Parse fills slots_ and the (home, place) index byPlace_ and
 * refuses the whole file on any bad or repeated line. AssignMap handles one battle map at a time.
 * It assigns place-numbered objectives first and then passes the rest to AssignByKind, which fills
 * the home's remaining slots of each kind. The shared taken bitset keeps one slot from going to
 * two objectives across calls for different maps.
 */
#include "core/v2/ObjectiveSlotRule.h"

#include "core/model/Codes.h"
#include "core/text/FileBytes.h"

#include <algorithm>
#include <charconv>

namespace velmora {

namespace {

// A larger file is not read.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr std::size_t kFields = 5;
// The kinds that own slots; AssignByKind fills them in this order.
constexpr EV2Kind kSlotKinds[] = {EV2Kind::Keep, EV2Kind::Tower, EV2Kind::Camp, EV2Kind::Castle,
                                  EV2Kind::Ruins};

// The whole field must be the number: "12a", "" and "+1" fail.
bool ToNumber(std::string_view text, int& value) {
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end;
}

// Splits at tabs into exactly kFields fields.
bool SplitFields(std::string_view line, std::array<std::string_view, kFields>& fields) {
    // Five fields succeed only when the fifth has no tab after it. A sixth field returns false as
    // soon as it appears, and fewer than five fail the final count.
    std::size_t count = 0;
    while (count < kFields) {
        const std::size_t tab = line.find('\t');
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos) {
            break;
        }
        line.remove_prefix(tab + 1);
        if (count == kFields) {
            return false; // a sixth field
        }
    }
    return count == kFields;
}

int HomeFromWord(std::string_view word) {
    // The home words match exactly and are case-sensitive.
    for (const auto& [code, text] :
         {std::pair{kMapGreen, "GreenHome"}, std::pair{kMapBlue, "BlueHome"},
          std::pair{kMapRed, "RedHome"}, std::pair{kMapCenter, "Center"}}) {
        if (word == text) {
            return code;
        }
    }
    return kMapUnknown;
}

bool IsSlotKind(EV2Kind kind) {
    return std::find(std::begin(kSlotKinds), std::end(kSlotKinds), kind) != std::end(kSlotKinds);
}

} // namespace

std::optional<CObjectiveSlotRule>
CObjectiveSlotRule::Load(const std::filesystem::path& dataDirectory) {
    const auto bytes = ReadFileBytes(dataDirectory / kFileName, kMaxFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return Parse(*bytes);
}

std::optional<CObjectiveSlotRule> CObjectiveSlotRule::Parse(std::string_view text) {
    CObjectiveSlotRule rule;
    int count = 0;
    // Lines end at '\n'. A trailing '\r' is dropped, and blank lines or lines starting with '#'
    // are skipped.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::array<std::string_view, kFields> fields;
        int id = 0;
        CSlot slot;
        // Fields in order are id, home word, kind word, shipped map and place; the place must be 1
        // to kMaxPlace.
        if (!SplitFields(line, fields) || !ToNumber(fields[0], id) || !IsObjectiveId(id) ||
            !ToNumber(fields[3], slot.shippedMap) || !ToNumber(fields[4], slot.place) ||
            slot.place < 1 || slot.place > kMaxPlace) {
            return std::nullopt;
        }
        slot.home = HomeFromWord(fields[1]);
        slot.kind = V2KindFromWord(fields[2]);
        // A Center slot must name map 38; every other home must name one of the alpine borderland
        // maps.
        const bool mapFitsHome = slot.home == kMapCenter ? slot.shippedMap == kEternalBattlegrounds
                                                         : IsAlpineBorderland(slot.shippedMap);
        // The home is clamped at 0 so the reference is formed without a negative index before the
        // unknown home is rejected below.
        auto& byPlace = rule.byPlace_[static_cast<std::size_t>(std::max(slot.home, 0))]
                                     [static_cast<std::size_t>(slot.place)];
        // Rejects an unknown home, a kind without slots, a mismatched map, an id seen before, and
        // a (home, place) seen before.
        if (slot.home == kMapUnknown || !IsSlotKind(slot.kind) || !mapFitsHome ||
            rule.slots_[static_cast<std::size_t>(id)].home != 0 || byPlace != 0) {
            return std::nullopt;
        }
        rule.slots_[static_cast<std::size_t>(id)] = slot;
        byPlace = static_cast<std::uint8_t>(id);
        ++count;
    }
    // Every id from 1 to kLastObjectiveId must appear exactly once, since repeats were refused
    // above.
    if (count != kLastObjectiveId) {
        return std::nullopt;
    }
    return rule;
}

bool CObjectiveSlotRule::IsAlpineBorderland(int mapId) {
    return mapId == 94 || mapId == 95 || mapId == 96;
}

const CObjectiveSlotRule::CSlot& CObjectiveSlotRule::Slot(int id) const {
    // Any id out of range gets the empty slot 0, whose home is 0.
    return slots_[IsObjectiveId(id) ? static_cast<std::size_t>(id) : 0];
}

bool CObjectiveSlotRule::IsShippedMap(int slot, int mapId) const {
    return IsObjectiveId(slot) && Slot(slot).shippedMap == mapId;
}

int CObjectiveSlotRule::SlotByPlace(int home, int place) const {
    // Returns 0 for homes outside kMapGreen to kMapCenter and for places outside 1 to kMaxPlace,
    // as well as for unused pairs.
    if (home < kMapGreen || home > kMapCenter || place < 1 || place > kMaxPlace) {
        return 0;
    }
    return byPlace_[static_cast<std::size_t>(home)][static_cast<std::size_t>(place)];
}

std::vector<int> CObjectiveSlotRule::AssignMap(int home,
                                               std::span<const CV2ObjectiveRef> objectives,
                                               std::bitset<77>& taken,
                                               CV2SlotDiagnostic& diagnostic) const {
    // Entries left at 0 stay 0; the diagnostic gets one count for each of them.
    std::vector<int> slots(objectives.size(), 0);
    bool anyByKind = false;
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        const CV2ObjectiveRef& objective = objectives[i];
        // Spawns and mercenaries never get a slot and are counted separately from unknown.
        if (objective.kind == EV2Kind::Spawn) {
            ++diagnostic.spawns;
            continue;
        }
        if (objective.kind == EV2Kind::Mercenary) {
            ++diagnostic.mercenaries;
            continue;
        }
        int slot = 0;
        // Under Center, objectives not on map 38 keep slot 0 and count as unknown. A home outside
        // 1 to 4 leaves every objective unknown.
        if (home == kMapCenter) {
            if (objective.mapId == kEternalBattlegrounds) {
                slot = SlotByPlace(home, objective.number);
            }
        } else if (home >= kMapGreen && home <= kMapRed) {
            // Objectives on other borderland maps are skipped here and placed by kind only after
            // all place-numbered ones have taken their slots.
            if (!IsAlpineBorderland(objective.mapId)) {
                anyByKind = true;
                continue;
            }
            slot = SlotByPlace(home, objective.number);
        }
        // An objective whose place has no slot, or whose slot is already taken, is counted and
        // left out.
        if (slot == 0 || taken.test(static_cast<std::size_t>(slot))) {
            ++diagnostic.unknown;
            continue;
        }
        taken.set(static_cast<std::size_t>(slot));
        slots[i] = slot;
    }
    if (anyByKind) {
        AssignByKind(home, objectives, slots, taken, diagnostic);
    }
    return slots;
}

void CObjectiveSlotRule::AssignByKind(int home, std::span<const CV2ObjectiveRef> objectives,
                                      std::vector<int>& slots, std::bitset<77>& taken,
                                      CV2SlotDiagnostic& diagnostic) const {
    // The same test as the skip above: a non-alpine map whose kind is neither spawn nor mercenary.
    const auto byKind = [&](std::size_t i) {
        const CV2ObjectiveRef& objective = objectives[i];
        return !IsAlpineBorderland(objective.mapId) && objective.kind != EV2Kind::Spawn &&
               objective.kind != EV2Kind::Mercenary;
    };
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        // By-kind objectives of a kind without slots, such as Other, are counted here once, since
        // the kind loop below never reaches them.
        if (byKind(i) && !IsSlotKind(objectives[i].kind)) {
            ++diagnostic.unknown;
        }
    }
    for (const EV2Kind kind : kSlotKinds) {
        members.clear();
        for (std::size_t i = 0; i < objectives.size(); ++i) {
            if (byKind(i) && objectives[i].kind == kind) {
                members.push_back(i);
            }
        }
        // Ascending by (map, number); the same id twice is given one slot.
        std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
            return std::pair(objectives[a].mapId, objectives[a].number) <
                   std::pair(objectives[b].mapId, objectives[b].number);
        });
        // The cursor restarts for each kind and only moves forward. Example: tower slots 5, 9 and
        // 12 with 9 taken, and towers "1099-3", "1099-7", "1099-7" in any order. They get 5, then
        // 12, and the repeat is counted unknown.
        int slot = 0;
        const CV2ObjectiveRef* previous = nullptr;
        for (const std::size_t i : members) {
            const CV2ObjectiveRef& objective = objectives[i];
            // Sorting puts repeats next to each other, so comparing with the entry just before is
            // enough; a third copy also counts as repeated.
            const bool repeated = previous != nullptr && previous->mapId == objective.mapId &&
                                  previous->number == objective.number;
            previous = &objective;
            if (!repeated) {
                // Moves to the next slot of this home and kind that is not taken.
                do {
                    ++slot;
                } while (slot <= kLastObjectiveId &&
                         (Slot(slot).home != home || Slot(slot).kind != kind ||
                          taken.test(static_cast<std::size_t>(slot))));
            }
            // A repeat uses up no slot. Once the kind's slots run out, every remaining member is
            // counted unknown.
            if (repeated || slot > kLastObjectiveId) {
                ++diagnostic.unknown;
                continue;
            }
            taken.set(static_cast<std::size_t>(slot));
            slots[i] = slot;
        }
    }
}

} // namespace velmora
