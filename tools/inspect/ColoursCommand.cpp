#include "Commands.h"

#include <iostream>

namespace velmora::inspect {

int RunColours(const CArgs&, std::ostream&) {
    std::cerr << "velmora-inspect colours: not available in this build\n";
    return 1;
}

} // namespace velmora::inspect
