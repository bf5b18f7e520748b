#pragma once

#include "core/time/Clock.h"

#include <cstdint>

namespace velmora {

// Kill activity of one team on one map.
class CActivity {
public:
    TimeSec time = 0;
    // -1 before first use; 0 idle; 1 when a kill gain is recorded, then counted
    // up once a second while the gain is at most a minute old.
    std::int32_t state = -1;
    std::int32_t amount = 0;
};

} // namespace velmora
