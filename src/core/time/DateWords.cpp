/*
 * Words long dates through CLocalTime, so the local time zone and the C library's current locale
 * decide the day and month names.
 */
#include "core/time/DateWords.h"

#include "core/time/LocalTime.h"

namespace velmora {

std::u16string CSystemDateWords::LongDateTime(TimeSec time) const {
    return CLocalTime::Format(time, "%A, %B %d, %Y %H:%M:%S");
}

std::u16string CSystemDateWords::LongDate(TimeSec time) const {
    return CLocalTime::Format(time, "%A, %B %d, %Y");
}

} // namespace velmora
