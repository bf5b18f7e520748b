#include "Commands.h"

#include <iostream>

namespace velmora::inspect {

int RunCountdown(const CArgs&, std::ostream&) {
    std::cerr << "velmora-inspect countdown: not available in this build\n";
    return 1;
}

} // namespace velmora::inspect
