/*
 * Returns a reference to the short label of a map code inside the given labels, or to one static
 * empty string for unknown codes, so no string is built.
 */
#include "core/catalogue/MapShortLabel.h"

#include "core/model/Codes.h"

namespace velmora {

const std::u16string& MapShortLabel(const CLabels& labels, int map) {
    static const std::u16string none;
    switch (map) {
    case kMapGreen:
        return labels.greenShort;
    case kMapBlue:
        return labels.blueShort;
    case kMapRed:
        return labels.redShort;
    case kMapCenter:
        return labels.centerShort;
    default:
        return none;
    }
}

} // namespace velmora
