/*
 * Maps a countdown's warning stage to the label shown with it; any stage outside one to three
 * gives empty text.
 */
#include "core/siege/SiegeReset.h"

namespace velmora {

std::u16string_view CSiegeReset::WarningText() const {
    switch (warningStage) {
    case kFirstWarning:
        return u"1st Warning";
    case kSecondWarning:
        return u"2nd Warning";
    case kLastWarning:
        return u"Last Warning";
    default:
        return {};
    }
}

} // namespace velmora
