/*
 * Turns the team and map words of the match details document into the model's codes by exact
 * comparison.
 */
#include "core/model/Words.h"

#include "core/model/Codes.h"

namespace velmora {

using namespace std::string_view_literals;

int TeamFromWord(std::u16string_view word) {
    if (word == u"Green"sv) {
        return kTeamGreen;
    }
    if (word == u"Blue"sv) {
        return kTeamBlue;
    }
    if (word == u"Red"sv) {
        return kTeamRed;
    }
    return kTeamNone;
}

int MapFromWord(std::u16string_view word) {
    if (word == u"GreenHome"sv) {
        return kMapGreen;
    }
    if (word == u"BlueHome"sv) {
        return kMapBlue;
    }
    if (word == u"RedHome"sv) {
        return kMapRed;
    }
    if (word == u"Center"sv) {
        return kMapCenter;
    }
    // Any other word, the empty one included, gives the unknown map code, so that map's scores and
    // objectives are dropped.
    return kMapUnknown;
}

} // namespace velmora
