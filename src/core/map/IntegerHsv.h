#pragma once

#include "core/tracking/DashboardFields.h"

namespace velmora {

// Hue (a multiple of 60), saturation and value, each from whole numbers.
struct CHsv {
    int hue = 0;
    int saturation = 0;
    int value = 0;
    friend bool operator==(const CHsv&, const CHsv&) = default;
};

// Colour conversions in whole numbers, every division truncating toward
// zero: the hue only ever lands on one of the six primary and secondary
// colours, which is all the map's age circles need.
class CIntegerHsv {
public:
    static CHsv ToHsv(CRgb colour);
    static CRgb ToRgb(CHsv colour);
};

} // namespace velmora
