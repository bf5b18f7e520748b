#include "Commands.h"

#include <iostream>

namespace velmora::inspect {

int RunArchive(const CArgs&, std::ostream&) {
    std::cerr << "velmora-inspect archive: not available in this build\n";
    return 1;
}

} // namespace velmora::inspect
