#pragma once

#include "core/emblems/GWColor.h"
#include "core/fetch/LoadProblem.h"
#include "core/model/WvWMatch.h"
#include "core/v2/V2MapRects.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

// One report from a worker to the window thread. Objects travel with the
// report and belong to whoever holds it; a report that is dropped frees them.
struct CReport {
    int code = 0;
    std::int64_t value = 0;                  // icon id, build, milliseconds, ...
    std::unique_ptr<CWvWMatch> snapshot;     // code 4
    std::unique_ptr<CGWColor> colour;        // code 20
    std::unique_ptr<std::u16string> text;    // code 52
    std::unique_ptr<CV2MapRects> battleMaps; // code 70
    // Code 3 with the failure icon: why a match poll failed (may be null).
    std::unique_ptr<CLoadProblem> problem;

    static CReport Value(int code, std::int64_t value) {
        CReport report;
        report.code = code;
        report.value = value;
        return report;
    }
};

// Where workers post their reports. Implementations deliver them on the
// window thread in posting order (or record them, in tests).
class IReportSink {
public:
    virtual ~IReportSink() = default;
    virtual void Post(CReport report) = 0;
};

} // namespace velmora
