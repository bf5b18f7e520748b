#include "Commands.h"

#include <iostream>

namespace velmora::inspect {

int RunGuildDetails(const CArgs&, std::ostream&) {
    std::cerr << "velmora-inspect guild-details: not available in this build\n";
    return 1;
}

} // namespace velmora::inspect
