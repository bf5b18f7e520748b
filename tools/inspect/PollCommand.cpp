#include "Commands.h"

#include <iostream>

namespace velmora::inspect {

int RunPoll(const CArgs&, std::ostream&) {
    std::cerr << "velmora-inspect poll: not available in this build\n";
    return 1;
}

} // namespace velmora::inspect
