/*
 * Builds the current service's layout of battle maps. Load reads the slot rule, team names and the
 * objective catalogue in four languages, and turns each slot into a place with id, map, kind,
 * names and continent position. AddDesert, AddSpawns and AddMaps then add the desert borderland's
 * places, three spawns per map and each map's rectangles. slotPlace_ links each slot to an index
 * in places_, and spawns_ lists the spawn indices of each home; SlotId, SlotKind and Spawns read
 * through them. Places are only appended, so stored indices stay valid.
 */
#include "V2Layout.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/map/MapCanvas.h"
#include "core/map/PositionTable.h"
#include "core/model/Codes.h"
#include "core/text/TextOps.h"
#include "core/v2/ObjectiveSlotRule.h"

#include <algorithm>
#include <cmath>

namespace velmora::replay {

namespace {

// Canvas pixels and continent coordinates: canvas = continent / 8 - (512, 1024).
constexpr double kCanvasScale = CMapCanvas::kContinentUnitsPerPixel;
constexpr double kCanvasLeft = CMapCanvas::kTileOriginX;
constexpr double kCanvasTop = CMapCanvas::kTileOriginY;
// Map units (inches) per continent unit.
constexpr double kMapUnitsPerContinentUnit = 24.0;

// The red borderland here is the alpine map that Load takes out of the rotation.
constexpr int kDesertBorderland = static_cast<int>(CPositionTable::kDesertBorderland);
constexpr int kAlpineRedBorderland = static_cast<int>(CPositionTable::kRedBorderland);

// Canvas to continent: add the canvas origin, then multiply by continent units per pixel,
// inverting the relation noted above.
double ContinentX(double canvasX) {
    return (canvasX + kCanvasLeft) * kCanvasScale;
}
double ContinentY(double canvasY) {
    return (canvasY + kCanvasTop) * kCanvasScale;
}

// The canvas region of each battle map (left, top, right, bottom) by home:
// green, blue and red borderland, the centre.
struct CCanvasRegion {
    int home;
    double left, top, right, bottom;
};
constexpr CCanvasRegion kRegions[] = {
    {kMapGreen, 33, 431, 636, 845},
    {kMapBlue, 941, 351, 1536, 765},
    {kMapRed, 506, 110, 1101, 524},
    {kMapCenter, 570, 625, 1043, 954},
};

const CCanvasRegion& RegionOf(int home) {
    for (const CCanvasRegion& region : kRegions) {
        if (region.home == home) {
            return region;
        }
    }
    // Any home not in the table gets the centre's region, the fourth row.
    return kRegions[3];
}

// The desert borderland of the simulation, our own: names, kinds and canvas
// positions. Each kind has as many places as the red home has slots of it.
struct CDesertPlace {
    int number;
    EV2Kind kind;
    double x, y;
    const char* names[4];
};
// clang-format off
const CDesertPlace kDesert[] = {
    {101, EV2Kind::Keep, 640, 330,
     {"Emberdune Keep", "Fort de la Dune ardente", "Glutdünen-Feste", "Fortaleza Dunascua"}},
    {102, EV2Kind::Keep, 960, 330,
     {"Saltglass Keep", "Fort du Verre-de-sel", "Salzglas-Feste", "Fortaleza Vidriosal"}},
    {103, EV2Kind::Keep, 800, 200,
     {"Mirage Citadel", "Citadelle du Mirage", "Trugbild-Zitadelle", "Ciudadela del Espejismo"}},
    {104, EV2Kind::Tower, 700, 230,
     {"Windcarved Tower", "Tour Taillée-au-vent", "Windgeschliffener Turm", "Torre Tallaviento"}},
    {105, EV2Kind::Tower, 900, 230,
     {"Cinder Watch", "Guet des Cendres", "Aschenwacht", "Atalaya de Ceniza"}},
    {106, EV2Kind::Tower, 690, 420,
     {"Dry Well Tower", "Tour du Puits sec", "Trockenbrunnen-Turm", "Torre del Pozo Seco"}},
    {107, EV2Kind::Tower, 910, 420,
     {"Amberrock Spire", "Flèche d'Ambreroc", "Bernsteinfels-Spitze", "Aguja Rocámbar"}},
    {108, EV2Kind::Camp, 800, 470,
     {"Dunewalker Camp", "Camp des Arpenteurs", "Dünenläufer-Lager", "Campamento Caminadunas"}},
    {109, EV2Kind::Camp, 600, 260,
     {"Thornbrush Hollow", "Creux des Ronces", "Dornbuschmulde", "Hondonada Espino"}},
    {110, EV2Kind::Camp, 1000, 260,
     {"Red Mesa Stockade", "Palissade de la Mesa rouge", "Rote-Mesa-Palisade", "Empalizada Mesa Roja"}},
    {111, EV2Kind::Camp, 620, 440,
     {"Scarab Wells", "Puits du Scarabée", "Skarabäusbrunnen", "Pozos del Escarabajo"}},
    {112, EV2Kind::Camp, 980, 440,
     {"Gravel Ford", "Gué de Gravier", "Kiesfurt", "Vado de Grava"}},
    {113, EV2Kind::Camp, 800, 140,
     {"Lantern Post", "Poste de la Lanterne", "Laternenposten", "Puesto del Farol"}},
    {114, EV2Kind::Ruins, 760, 300,
     {"Sandglass Ruin", "Ruine du Sablier", "Sanduhr-Ruine", "Ruina del Reloj de Arena"}},
    {115, EV2Kind::Ruins, 840, 300,
     {"Sunken Altar", "Autel englouti", "Versunkener Altar", "Altar Hundido"}},
    {116, EV2Kind::Ruins, 740, 345,
     {"Broken Obelisk", "Obélisque brisé", "Zerbrochener Obelisk", "Obelisco Roto"}},
    {117, EV2Kind::Ruins, 860, 345,
     {"Wind Shrine", "Sanctuaire du Vent", "Windschrein", "Santuario del Viento"}},
    {118, EV2Kind::Ruins, 800, 370,
     {"Dusk Stones", "Pierres du Crépuscule", "Dämmersteine", "Piedras del Ocaso"}},
};
// clang-format on

// The three spawns of every map: numbers and names, placed at the bottom
// middle and the two top corners of the map's region.
constexpr int kFirstSpawnNumber = 201;
// Row i names spawn number 201+i in the four languages, in the order of the positions AddSpawns
// gives: bottom middle, top left, top right.
const char* const kSpawnNames[3][4] = {
    {"Southern Gate", "Porte sud", "Südtor", "Puerta sur"},
    {"Western Gate", "Porte ouest", "Westtor", "Puerta oeste"},
    {"Eastern Gate", "Porte est", "Osttor", "Puerta este"},
};
// Canvas pixels that each spawn sits inside its map region's edges.
constexpr double kSpawnInset = 25;

// Joins map and place number: map 95 and number 201 give "95-201".
std::string PlaceId(int mapId, int number) {
    return std::to_string(mapId) + "-" + std::to_string(number);
}

} // namespace

// Green and blue have fixed map ids and the red home maps to the desert borderland. Every other
// value, the centre included, gives the kEternalBattlegrounds id.
int CV2Layout::MapIdOfHome(int home) {
    switch (home) {
    case kMapGreen:
        return 95;
    case kMapBlue:
        return 96;
    case kMapRed:
        return kDesertBorderland;
    default:
        return CObjectiveSlotRule::kEternalBattlegrounds;
    }
}

// Unknown homes report "Center", matching MapIdOfHome's default.
const char* CV2Layout::MapTypeOfHome(int home) {
    switch (home) {
    case kMapGreen:
        return "GreenHome";
    case kMapBlue:
        return "BlueHome";
    case kMapRed:
        return "RedHome";
    default:
        return "Center";
    }
}

std::optional<CV2Layout> CV2Layout::Load(const std::filesystem::path& dataFolder) {
    const auto rule = CObjectiveSlotRule::Load(dataFolder);
    auto teams = CTeamNames::Load(dataFolder);
    // If either file fails to load, there is no layout at all.
    if (!rule || !teams) {
        return std::nullopt;
    }
    // The shipped names in the four languages, with the canvas positions.
    std::array<ObjectiveTable, 4> tables;
    // A fresh catalogue per language fills that language's table. A negative result from the
    // catalogue load abandons the whole layout, while the result of loading the names is not
    // checked.
    for (int language = 0; language < 4; ++language) {
        CObjectiveCatalogue catalogue(dataFolder);
        CCatalogueTargets targets;
        targets.table = &tables[static_cast<std::size_t>(language)];
        if (catalogue.LoadObjectiveCatalogue(false, targets) < 0) {
            return std::nullopt;
        }
        catalogue.LoadObjectiveNames(language, targets);
    }

    CV2Layout layout;
    layout.teams_ = std::move(*teams);
    std::vector<CV2Place> alpineRed;
    std::vector<std::pair<int, EV2Kind>> redSlots;
    // Slots are walked in ascending id, so redSlots comes out in slot order, the order AddDesert
    // pairs them in.
    for (int slot = kFirstObjectiveId; slot <= kLastObjectiveId; ++slot) {
        const CObjectiveSlotRule::CSlot& facts = rule->Slot(slot);
        CV2Place place;
        place.mapId = facts.shippedMap;
        place.mapType = MapTypeOfHome(facts.home);
        place.kind = facts.kind;
        place.id = PlaceId(facts.shippedMap, facts.place);
        for (std::size_t language = 0; language < 4; ++language) {
            const CWvWObjective& entry = tables[language][static_cast<std::size_t>(slot)];
            // Prefers the display name, falling back to the plain name when it is empty.
            place.names[language] =
                ToUtf8(entry.displayName.empty() ? entry.name : entry.displayName);
        }
        // Alpine red places keep their shipped id and names but get no position and no slotPlace_
        // entry; AddDesert gives their slots to desert places.
        if (facts.shippedMap == kAlpineRedBorderland) {
            // Out of the rotation: listed without a position; the desert
            // takes its slots.
            redSlots.emplace_back(slot, facts.kind);
            alpineRed.push_back(std::move(place));
            continue;
        }
        // Positions are read from the first language's table only.
        const CWvWObjective& entry = tables[0][static_cast<std::size_t>(slot)];
        place.hasCoord = true;
        place.x = ContinentX(entry.x);
        place.y = ContinentY(entry.y);
        // The index is taken before the push, so it equals the new place's position.
        layout.slotPlace_[static_cast<std::size_t>(slot)] = layout.places_.size();
        layout.places_.push_back(std::move(place));
    }
    // Desert places follow the shipped ones, then the alpine red ones, then spawns. Because
    // slotPlace_ stores indices, this order changes only the order of places_, not which place a
    // slot reaches.
    layout.AddDesert(redSlots);
    for (CV2Place& place : alpineRed) {
        layout.places_.push_back(std::move(place));
    }
    layout.AddSpawns();
    layout.AddMaps();
    return layout;
}

// The desert's places of each kind, in ascending number, take the red home's
// slots of that kind in ascending slot id, as Velmora's slot rule reads them.
void CV2Layout::AddDesert(const std::vector<std::pair<int, EV2Kind>>& redSlots) {
    // Example: the red home's tower slots, ascending, go to desert 104, 105, 106 and 107 in turn.
    // A desert place with no slot of its kind left is skipped, and a red slot beyond the desert's
    // count of its kind gets no desert place.
    for (const EV2Kind kind : {EV2Kind::Keep, EV2Kind::Tower, EV2Kind::Camp, EV2Kind::Ruins}) {
        std::vector<int> slots;
        for (const auto& [slot, slotKind] : redSlots) {
            if (slotKind == kind) {
                slots.push_back(slot);
            }
        }
        std::size_t next = 0;
        for (const CDesertPlace& desert : kDesert) {
            if (desert.kind != kind || next >= slots.size()) {
                continue;
            }
            CV2Place place;
            place.id = PlaceId(kDesertBorderland, desert.number);
            place.mapId = kDesertBorderland;
            place.mapType = "RedHome";
            place.kind = kind;
            for (std::size_t language = 0; language < 4; ++language) {
                place.names[language] = desert.names[language];
            }
            place.hasCoord = true;
            place.x = ContinentX(desert.x);
            place.y = ContinentY(desert.y);
            slotPlace_[static_cast<std::size_t>(slots[next++])] = places_.size();
            places_.push_back(std::move(place));
        }
    }
}

void CV2Layout::AddSpawns() {
    for (const int home : {kMapCenter, kMapRed, kMapBlue, kMapGreen}) {
        const CCanvasRegion& region = RegionOf(home);
        // For the centre region (570, 625, 1043, 954), the spawns sit at canvas (806.5, 929),
        // (595, 650) and (1018, 650).
        const double xs[3] = {(region.left + region.right) / 2, region.left + kSpawnInset,
                              region.right - kSpawnInset};
        const double ys[3] = {region.bottom - kSpawnInset, region.top + kSpawnInset,
                              region.top + kSpawnInset};
        for (int i = 0; i < 3; ++i) {
            CV2Place place;
            place.mapId = MapIdOfHome(home);
            // Spawn ids reuse 201 to 203 on every map; the map id part keeps them distinct.
            place.id = PlaceId(place.mapId, kFirstSpawnNumber + i);
            place.mapType = MapTypeOfHome(home);
            place.kind = EV2Kind::Spawn;
            for (std::size_t language = 0; language < 4; ++language) {
                place.names[language] = kSpawnNames[i][language];
            }
            place.hasCoord = true;
            place.x = ContinentX(xs[i]);
            place.y = ContinentY(ys[i]);
            places_.push_back(std::move(place));
        }
    }
    // A second pass groups spawns by home through their map id, storing indices into places_.
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (places_[i].kind != EV2Kind::Spawn) {
            continue;
        }
        // Visits every integer home from kMapGreen to kMapCenter and lists the spawn under each
        // one whose map id equals the spawn's own.
        for (int home = kMapGreen; home <= kMapCenter; ++home) {
            if (MapIdOfHome(home) == places_[i].mapId) {
                spawns_[static_cast<std::size_t>(home)].push_back(i);
            }
        }
    }
}

// Each map's continent rectangle is its canvas region; its own rectangle is
// centred on 0 with the game's scale of map units.
void CV2Layout::AddMaps() {
    // This loop order sets the order of maps_: centre, green, blue, red.
    for (const int home : {kMapCenter, kMapGreen, kMapBlue, kMapRed}) {
        const CCanvasRegion& region = RegionOf(home);
        CBattleMapRect map;
        map.mapId = MapIdOfHome(home);
        map.continentRect = {ContinentX(region.left), ContinentY(region.top),
                             ContinentX(region.right), ContinentY(region.bottom)};
        // Half the region's continent width, in map units at 24 per continent unit. For a region
        // 473 canvas pixels wide, mapRect spans 473 times the canvas scale times 24, split evenly
        // around 0.
        const double halfWidth =
            (map.continentRect.x2 - map.continentRect.x1) * kMapUnitsPerContinentUnit / 2;
        const double halfHeight =
            (map.continentRect.y2 - map.continentRect.y1) * kMapUnitsPerContinentUnit / 2;
        map.mapRect = {-halfWidth, -halfHeight, halfWidth, halfHeight};
        maps_.push_back(map);
    }
}

const std::string& CV2Layout::SlotId(int slot) const {
    // Slots outside 1 to 76 are clamped, so slot 0 reads slot 1's place and slot 100 reads slot
    // 76's.
    return places_[slotPlace_[static_cast<std::size_t>(std::clamp(slot, 1, 76))]].id;
}

EV2Kind CV2Layout::SlotKind(int slot) const {
    return places_[slotPlace_[static_cast<std::size_t>(std::clamp(slot, 1, 76))]].kind;
}

// Returns pointers into places_, valid while the layout lives unchanged. Homes outside 0 to 4 are
// clamped to the nearest end.
std::vector<const CV2Place*> CV2Layout::Spawns(int home) const {
    std::vector<const CV2Place*> spawns;
    for (const std::size_t index : spawns_[static_cast<std::size_t>(std::clamp(home, 0, 4))]) {
        spawns.push_back(&places_[index]);
    }
    return spawns;
}

} // namespace velmora::replay
