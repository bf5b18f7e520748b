#include "Commands.h"

#include <iostream>

namespace velmora::inspect {

int RunTrack(const CArgs&, std::ostream&) {
    std::cerr << "velmora-inspect track: not available in this build\n";
    return 1;
}

} // namespace velmora::inspect
