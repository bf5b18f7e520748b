#include "Commands.h"

#include <iostream>

namespace velmora::inspect {

int RunMatches(const CArgs&, std::ostream&) {
    std::cerr << "velmora-inspect matches: not available in this build\n";
    return 1;
}

} // namespace velmora::inspect
