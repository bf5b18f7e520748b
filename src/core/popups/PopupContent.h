#pragma once

#include "core/catalogue/SiegePlace.h"
#include "core/model/WvWObjective.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The texts of one popup. Guild names and tags, place names and the message
// come from outside, so every line is bounded in length; they are plain text.
struct CPopupContent {
    static constexpr std::size_t kMaxLineLength = 96;

    std::u16string tag;      // bold, beside the picture
    std::u16string name;     // below the tag
    std::u16string message;  // the event's own text
    std::u16string lastLine; // right-aligned under the message
    // The message and the last line open the update page.
    bool linked = false;

    // The texts for an event code, its message and reference id: for
    // objective events the referenced objective's guild and map, for a siege
    // warning the place's name and the warning's stage text ("1st Warning",
    // ...), for a new version the update link. A reference id outside its
    // table refers to nothing. Either table may be null.
    static CPopupContent Compose(int code, std::u16string_view message, int referenceId,
                                 const ObjectiveTable* objectives, const SiegeTable* siege,
                                 std::u16string_view siegeStage = {});
    // At most kMaxLineLength code units, never cutting a surrogate pair; a
    // shortened text ends in an ellipsis.
    static std::u16string Bounded(std::u16string_view text);
};

} // namespace velmora
