#include "core/model/Words.h"

#include "core/model/Codes.h"

namespace velmora {

int TeamFromWord(std::u16string_view word) {
    if (word == u"Green") {
        return kTeamGreen;
    }
    if (word == u"Blue") {
        return kTeamBlue;
    }
    if (word == u"Red") {
        return kTeamRed;
    }
    return kTeamNone;
}

int MapFromWord(std::u16string_view word) {
    if (word == u"GreenHome") {
        return kMapGreen;
    }
    if (word == u"BlueHome") {
        return kMapBlue;
    }
    if (word == u"RedHome") {
        return kMapRed;
    }
    if (word == u"Center") {
        return kMapCenter;
    }
    return kMapUnknown;
}

} // namespace velmora
