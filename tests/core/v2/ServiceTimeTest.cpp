/*
 * Checks CServiceTime::ParseUtc, which turns a UTC timestamp of the exact form
 * YYYY-MM-DDTHH:MM:SSZ into seconds since 1970 and gives no value for anything else.
 */
#include "core/v2/ServiceTime.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct CTimeCase {
    const char* text;
    std::optional<TimeSec> seconds;
};

// Expected values worked out with Python's calendar.timegm.
TEST(ServiceTime, ServiceTimesConvertExactlyAndEverythingElseIsNoTime) {
    // A fractional part is dropped, not rounded: .750 keeps the same second. Times before 1970
    // come out negative. 2024-02-29 is valid while 2100-02-29 is not, so the century rule applies.
    // An offset, a missing Z, a space separator, an empty fraction and short fields are all
    // refused.
    const CTimeCase cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2025-04-18T11:01:25Z", 1744974085},
        {"2020-12-04T18:00:00Z", 1607104800},
        {"2024-02-29T23:59:59Z", 1709251199},
        {"2000-03-01T00:00:00Z", 951868800},
        {"2100-02-28T12:00:00Z", 4107499200},
        {"1969-12-31T23:59:59Z", -1},
        {"2025-04-18T11:01:25.750Z", 1744974085},
        {"2025-02-29T00:00:00Z", std::nullopt},
        {"2100-02-29T00:00:00Z", std::nullopt},
        {"2025-13-01T00:00:00Z", std::nullopt},
        {"2025-04-31T00:00:00Z", std::nullopt},
        {"2025-04-18T24:00:00Z", std::nullopt},
        {"2025-04-18T11:60:00Z", std::nullopt},
        {"2025-04-18T11:01:25", std::nullopt},
        {"2025-04-18T11:01:25+00:00", std::nullopt},
        {"2025-04-18 11:01:25Z", std::nullopt},
        {"2025-04-18T11:01:25.Z", std::nullopt},
        {"2025-04-18T11:01:25ZZ", std::nullopt},
        {"25-04-18T11:01:25Z", std::nullopt},
        {"2025-4-18T11:01:25Z", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const CTimeCase& c : cases) {
        EXPECT_EQ(CServiceTime::ParseUtc(c.text), c.seconds) << c.text;
    }
}

} // namespace
} // namespace velmora
