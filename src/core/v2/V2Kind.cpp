/*
 * Maps the service's objective type words to EV2Kind and back through one seven-entry table, and
 * maps kinds to the model's type codes. Both word lookups are linear scans of that table.
 */
#include "core/v2/V2Kind.h"

#include "core/model/Codes.h"

#include <array>
#include <utility>

namespace velmora {

namespace {
constexpr std::array<std::pair<EV2Kind, std::string_view>, 7> kWords{{
    {EV2Kind::Camp, "Camp"},
    {EV2Kind::Tower, "Tower"},
    {EV2Kind::Keep, "Keep"},
    {EV2Kind::Castle, "Castle"},
    {EV2Kind::Ruins, "Ruins"},
    {EV2Kind::Spawn, "Spawn"},
    {EV2Kind::Mercenary, "Mercenary"},
}};
} // namespace

EV2Kind V2KindFromWord(std::string_view word) {
    for (const auto& [kind, text] : kWords) {
        if (text == word) {
            return kind;
        }
    }
    // An unlisted word gives Other, and so does a listed word in another letter case.
    // V2KindWord(Other) gives "Other", which maps back to Other.
    return EV2Kind::Other;
}

std::string_view V2KindWord(EV2Kind kind) {
    for (const auto& [known, text] : kWords) {
        if (known == kind) {
            return text;
        }
    }
    return "Other";
}

int TypeCodeOfKind(EV2Kind kind) {
    switch (kind) {
    case EV2Kind::Camp:
        return kTypeCamp;
    case EV2Kind::Tower:
        return kTypeTower;
    case EV2Kind::Keep:
        return kTypeKeep;
    case EV2Kind::Castle:
        return kTypeCastle;
    default:
        return kTypeNone;
    }
}

} // namespace velmora
