#pragma once

#include <string_view>

namespace velmora {

// Kind of an objective as the current web service words it.
enum class EV2Kind { Other, Camp, Tower, Keep, Castle, Ruins, Spawn, Mercenary };

// "Camp", "Tower", "Keep", "Castle", "Ruins", "Spawn", "Mercenary"; anything
// else is Other. Exact and case-sensitive.
EV2Kind V2KindFromWord(std::string_view word);
std::string_view V2KindWord(EV2Kind kind);
// Objective type code of a kind: camp 1, tower 2, keep 3, castle 4; 0 for the
// rest (a ruin's kind code comes from its slot).
int TypeCodeOfKind(EV2Kind kind);

} // namespace velmora
