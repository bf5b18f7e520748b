#include "Commands.h"

#include <iostream>

namespace velmora::inspect {

int RunEmblem(const CArgs&, std::ostream&) {
    std::cerr << "velmora-inspect emblem: not available in this build\n";
    return 1;
}

} // namespace velmora::inspect
