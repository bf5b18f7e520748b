#pragma once

#include "core/v2/TeamNames.h"
#include "core/v2/V2Kind.h"
#include "core/v2/V2MapRects.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::replay {

// One objective of the simulated current service's catalogue.
struct CV2Place {
    std::string id; // "1099-101"
    int mapId = 0;
    std::string mapType; // "Center", "RedHome", "BlueHome", "GreenHome"
    EV2Kind kind = EV2Kind::Other;
    std::array<std::string, 4> names; // UTF-8, English, French, German, Spanish
    bool hasCoord = false;
    double x = 0; // continent coordinates
    double y = 0;
};

// The battle maps of the current web service as the simulation serves them:
// Eternal Battlegrounds (38) and the alpine borderlands (95 green, 96 blue)
// as Velmora's shipped data describes them, the desert borderland (1099) on
// the red home with a layout of our own, three spawns on each map, the
// rotated-out alpine red borderland (94) without positions, and the
// rectangles of the four maps. Each of the 76 slots has its service id.
class CV2Layout {
public:
    // The shipped data of dataFolder: the slot file, the team names and the
    // objective names and positions. Nothing when any is missing.
    static std::optional<CV2Layout> Load(const std::filesystem::path& dataFolder);

    // The service's map id of a home (map code 1 green .. 4 centre).
    static int MapIdOfHome(int home);
    static const char* MapTypeOfHome(int home);

    // The id and kind of a slot (1..76).
    const std::string& SlotId(int slot) const;
    EV2Kind SlotKind(int slot) const;
    // The spawns of a home's map.
    std::vector<const CV2Place*> Spawns(int home) const;
    // Every objective of the catalogue, the 76 slots first.
    const std::vector<CV2Place>& Places() const { return places_; }
    const std::vector<CBattleMapRect>& Maps() const { return maps_; }
    const CTeamNames& Teams() const { return teams_; }

private:
    CV2Layout() = default;
    void AddDesert(const std::vector<std::pair<int, EV2Kind>>& redSlots);
    void AddSpawns();
    void AddMaps();

    std::vector<CV2Place> places_;
    std::array<std::size_t, 77> slotPlace_{};        // index into places_
    std::array<std::vector<std::size_t>, 5> spawns_; // indexes into places_ by home
    std::vector<CBattleMapRect> maps_;
    CTeamNames teams_;
};

} // namespace velmora::replay
