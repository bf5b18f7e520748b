#pragma once

#include "core/time/Clock.h"

#include <string>

namespace velmora {

// Long local dates with the names of days and months, as the window title and
// the map's clocks show them. The core words them through the C library; a
// window gives the words of the language it shows.
class IDateWords {
public:
    virtual ~IDateWords() = default;
    // "Tuesday, March 05, 2024 10:00:00"
    virtual std::u16string LongDateTime(TimeSec time) const = 0;
    // "Tuesday, March 05, 2024"
    virtual std::u16string LongDate(TimeSec time) const = 0;
};

// The C library's words ("%A, %B %d, %Y"), English in the "C" locale.
class CSystemDateWords final : public IDateWords {
public:
    std::u16string LongDateTime(TimeSec time) const override;
    std::u16string LongDate(TimeSec time) const override;
};

} // namespace velmora
