/*
 * Holds a fixed table of 51 worlds, each with an id and names in four languages, and answers
 * lookups on it. AllWorlds hands out a view over the whole table, FindWorld scans it for one id,
 * and CWorld::Name picks one language's name, falling back to English. The table is constexpr with
 * static storage, so the span, pointers and string_views handed out stay valid for the whole
 * program.
 */
#include "WorldTable.h"

#include <array>

namespace velmora::replay {

namespace {

// The thousands digit of an id is what Region() reads by integer division, so 1001..1024 give
// region 1 and 2001..2301 give region 2; for example 2204 / 1000 = 2. The entries run in id order,
// but FindWorld does not depend on that order.
constexpr std::array<CWorld, 51> kWorlds{{
    {1001, {"Anvil Rock", "", "", ""}},
    {1002, {"Borlis Pass", "", "", ""}},
    {1003, {"Yak's Bend", "", "", ""}},
    {1004, {"Henge of Denravi", "", "", ""}},
    {1005, {"Maguuma", "", "", ""}},
    {1006, {"Sorrow's Furnace", "", "", ""}},
    {1007, {"Gate of Madness", "", "", ""}},
    {1008, {"Jade Quarry", "", "", ""}},
    {1009, {"Fort Aspenwood", "", "", ""}},
    {1010, {"Ehmry Bay", "", "", ""}},
    {1011, {"Stormbluff Isle", "", "", ""}},
    {1012, {"Darkhaven", "", "", ""}},
    {1013, {"Sanctum of Rall", "", "", ""}},
    {1014, {"Crystal Desert", "", "", ""}},
    {1015, {"Isle of Janthir", "", "", ""}},
    {1016, {"Sea of Sorrows", "", "", ""}},
    {1017, {"Tarnished Coast", "", "", ""}},
    {1018, {"Northern Shiverpeaks", "", "", ""}},
    {1019, {"Blackgate", "", "", ""}},
    {1020, {"Ferguson's Crossing", "", "", ""}},
    {1021, {"Dragonbrand", "", "", ""}},
    {1022, {"Kaineng", "", "", ""}},
    {1023, {"Devona's Rest", "", "", ""}},
    {1024, {"Eredon Terrace", "", "", ""}},
    {2001, {"Fissure of Woe", "Fissure du malheur", "Riss des Kummers", "Fisura de la Aflicción"}},
    {2002, {"Desolation", "Désolation", "Ödnis", "Desolación"}},
    {2003, {"Gandara", "", "", ""}},
    {2004, {"Blacktide", "Noirflot", "Schwarzflut", "Marea Negra"}},
    {2005, {"Ring of Fire", "Cercle de feu", "Feuerring", "Anillo de Fuego"}},
    {2006, {"Underworld", "Outre-monde", "Unterwelt", "Inframundo"}},
    {2007,
     {"Far Shiverpeaks", "Lointaines Cimefroides", "Ferne Zittergipfel",
      "Lejanas Picosescalofriantes"}},
    {2008, {"Whiteside Ridge", "Crête de Verseau", "Weißflankgrat", "Cresta Lateral Blanca"}},
    {2009, {"Ruins of Surmia", "Ruines de Surmia", "Ruinen von Surmia", "Ruinas de Surmia"}},
    {2010, {"Seafarer's Rest", "Repos du Marin", "Seemannsruh", "Descanso del Viajero"}},
    {2011, {"Vabbi", "", "", ""}},
    {2012, {"Piken Square", "Place de Piken", "Piken-Platz", "Plaza de Piken"}},
    {2013, {"Aurora Glade", "Clairière de l'aurore", "Auroralichtung", "Claro de la Aurora"}},
    {2014, {"Gunnar's Hold", "Bastion de Gunnar", "Gunnars Feste", "Fuerte de Gunnar"}},
    {2101, {"Jade Sea [FR]", "Mer de Jade [FR]", "Jademeer [FR]", "Mar de Jade [FR]"}},
    {2102, {"Fort Ranik [FR]", "", "", ""}},
    {2103,
     {"Augury Rock [FR]", "Rocher de l'augure [FR]", "Fels der Weissagung [FR]",
      "Roca del Augurio [FR]"}},
    {2104,
     {"Vizunah Square [FR]", "Place de Vizunah [FR]", "Vizunah-Platz [FR]",
      "Plaza de Vizunah [FR]"}},
    {2105, {"Arborstone [FR]", "Pierre Arborea [FR]", "Arborstein [FR]", "Piedra Arbórea [FR]"}},
    {2201, {"Kodash [DE]", "", "", ""}},
    {2202, {"Riverside [DE]", "Provinces fluviales [DE]", "Flussufer [DE]", "Ribera [DE]"}},
    {2203, {"Elona Reach [DE]", "Bief d'Elona [DE]", "Elonafels [DE]", "Cauce de Elona [DE]"}},
    {2204,
     {"Abaddon's Mouth [DE]", "Bouche d'Abaddon [DE]", "Abaddons Mund [DE]",
      "Boca de Abaddon [DE]"}},
    {2205, {"Drakkar Lake [DE]", "Lac Drakkar [DE]", "Drakkar-See [DE]", "Lago Drakkar [DE]"}},
    {2206,
     {"Miller's Sound [DE]", "Détroit de Miller [DE]", "Millersund [DE]",
      "Estrecho de Miller [DE]"}},
    {2207, {"Dzagonur [DE]", "", "", ""}},
    {2301, {"Baruch Bay [SP]", "Baie de Baruch [SP]", "Baruch-Bucht [SP]", "Bahía de Baruch [SP]"}},
}};

} // namespace

// Both an out-of-range language (below 0 or above 3) and an empty entry give the English name. For
// example, Name(2) of 1005 gives "Maguuma" because its German entry is empty, while Name(2) of
// 2006 gives "Unterwelt".
std::string_view CWorld::Name(int language) const {
    if (language < 0 || language > 3 || names[language].empty()) {
        return names[0];
    }
    return names[language];
}

// The span is built from the std::array and covers all 51 entries.
std::span<const CWorld> AllWorlds() {
    return kWorlds;
}

// Walks the whole table and returns the first entry whose id matches; every id in the table is
// distinct. An id that is absent, such as 1025 or 0, gives nullptr, so callers must check the
// result before using it.
const CWorld* FindWorld(int id) {
    for (const auto& world : kWorlds) {
        if (world.id == id) {
            return &world;
        }
    }
    return nullptr;
}

} // namespace velmora::replay
