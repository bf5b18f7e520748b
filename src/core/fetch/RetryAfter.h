#pragma once

#include "core/time/Clock.h"

#include <optional>
#include <string_view>

namespace velmora {

// How long to leave a service alone after it answered "too many requests"
// (status 429): its Retry-After header gives seconds ("120") or an HTTP date
// ("Sun, 06 Nov 1994 08:49:37 GMT", or the two older forms); without a
// readable one Velmora waits kDefaultSeconds. The wait is bounded, so a
// hostile or mistaken answer cannot stop polling for longer than kMaxSeconds
// (ten minutes).
class CRetryAfter {
public:
    static constexpr int kTooManyRequests = 429;
    static constexpr TimeSec kDefaultSeconds = 60;
    static constexpr TimeSec kMaxSeconds = 600;
    static constexpr std::size_t kMaxValueBytes = 64;

    // Seconds to wait from now (0..kMaxSeconds); value: the header's value, or
    // nothing when the answer had none.
    static TimeSec WaitSeconds(std::optional<std::string_view> value, TimeSec now);
    // Whether the value asks for a longer pause than kMaxSeconds.
    static bool IsCut(std::optional<std::string_view> value, TimeSec now);
    // The time the value names: now plus its seconds, or its date; nothing
    // when it is neither.
    static std::optional<TimeSec> ParseValue(std::string_view value, TimeSec now);
};

} // namespace velmora
