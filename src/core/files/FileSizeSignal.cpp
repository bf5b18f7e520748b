/*
 * Sets the file-size signal to be ignored on platforms that define it, and does nothing elsewhere.
 */
#include "core/files/FileSizeSignal.h"

#include <csignal>

namespace velmora {

void CFileSizeSignal::Ignore() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace velmora
