#include "Commands.h"

#include <iostream>

namespace velmora::inspect {

int RunFetch(const CArgs&, std::ostream&) {
    std::cerr << "velmora-inspect fetch: not available in this build\n";
    return 1;
}

} // namespace velmora::inspect
