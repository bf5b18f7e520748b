#pragma once

#include "core/v2/V2Kind.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

// One objective of a battle map as the match document names it: "1099-114"
// is map 1099, number 114.
struct CV2ObjectiveRef {
    int mapId = 0;
    int number = 0;
    EV2Kind kind = EV2Kind::Other;
};

// Objectives of a document that got no slot.
struct CV2SlotDiagnostic {
    int spawns = 0;
    int mercenaries = 0;
    // Ids outside the rule: other kinds, unknown maps or places, repeated ids,
    // more objectives of a kind than the home has slots for.
    int unknown = 0;

    int LeftOut() const { return spawns + mercenaries + unknown; }
};

// Puts the objectives of the current web service into the 76 slots:
// - Eternal Battlegrounds "38-n" goes to slot n;
// - an alpine borderland (94, 95, 96) under any borderland home goes by place
//   number to that home's slot of the same place;
// - any other borderland map fills its home's slots kind by kind: its
//   objectives of a kind in ascending number take the home's slots of that
//   kind in ascending slot id.
// The slot facts come from the data file "WvW Objective Slots.txt".
class CObjectiveSlotRule {
public:
    static constexpr const char* kFileName = "WvW Objective Slots.txt";
    static constexpr int kEternalBattlegrounds = 38;
    static constexpr int kMaxPlace = 255;

    struct CSlot {
        int home = 0; // map code of the slot's map
        EV2Kind kind = EV2Kind::Other;
        int shippedMap = 0; // battle map the shipped catalogue describes
        int place = 0;      // number of the place on that map
    };

    // The data file in the folder; nothing when it is missing or not exactly
    // the 76 slots in a valid form.
    static std::optional<CObjectiveSlotRule> Load(const std::filesystem::path& dataDirectory);
    static std::optional<CObjectiveSlotRule> Parse(std::string_view text);

    // The slot of each objective of one battle map under its home (map code
    // 1..4), in input order; 0 leaves the objective out and counts it. Slots
    // already in taken are not given again; the given ones are added.
    std::vector<int> AssignMap(int home, std::span<const CV2ObjectiveRef> objectives,
                               std::bitset<77>& taken, CV2SlotDiagnostic& diagnostic) const;

    const CSlot& Slot(int id) const;
    // The shipped catalogue describes this battle map for the slot.
    bool IsShippedMap(int slot, int mapId) const;
    static bool IsAlpineBorderland(int mapId);

private:
    int SlotByPlace(int home, int place) const;
    void AssignByKind(int home, std::span<const CV2ObjectiveRef> objectives,
                      std::vector<int>& slots, std::bitset<77>& taken,
                      CV2SlotDiagnostic& diagnostic) const;

    std::array<CSlot, 77> slots_{};
    // Slot of each (home, place); 0 for none.
    std::array<std::array<std::uint8_t, kMaxPlace + 1>, 5> byPlace_{};
};

} // namespace velmora
