/*
 * Packs a warning's place id and minutes into one report value and unpacks it again. Values
 * outside 0..0xFFFFFFFF and ids outside 1..88 are rejected. Id 5 with 10 minutes packs as 5 *
 * 65536 + 10 = 327690.
 */
#include "core/siege/SiegeWarningNotice.h"

#include "core/siege/SiegeTable.h"

namespace velmora {

std::int64_t CSiegeWarningNotice::Pack() const {
    return (static_cast<std::int64_t>(id & 0xFFFF) << 16) | (minutes & 0xFFFF);
}

std::optional<CSiegeWarningNotice> CSiegeWarningNotice::Unpack(std::int64_t value) {
    if (value < 0 || value > 0xFFFFFFFF) {
        return std::nullopt;
    }
    CSiegeWarningNotice notice;
    notice.id = static_cast<int>((value >> 16) & 0xFFFF);
    notice.minutes = static_cast<int>(value & 0xFFFF);
    if (!CSiegeTable::IsSiegeId(notice.id)) {
        return std::nullopt;
    }
    return notice;
}

} // namespace velmora
