#pragma once

namespace velmora {

// The signal a write beyond the process's file-size limit raises would end
// the process; ignored, the write fails with an error like a full disk.
class CFileSizeSignal {
public:
    static void Ignore();
};

} // namespace velmora
