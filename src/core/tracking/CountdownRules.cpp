#include "core/tracking/CountdownRules.h"

#include "core/model/Codes.h"
#include "core/tracking/LocalTime.h"

namespace velmora {

std::u16string CCountdownRules::CountdownText(std::int64_t left) {
    return left >= 0 ? FormatTimeSpan(left, u"%M:%S") : std::u16string(u"00:00");
}

int CCountdownRules::StatusImage(std::int64_t elapsed, bool claimed) {
    if (elapsed < kProtectionSeconds) {
        const std::int64_t minute = elapsed < 0 ? 0 : elapsed / 60;
        return 21 + static_cast<int>(minute);
    }
    return claimed ? 26 : 20;
}

bool CCountdownRules::InProtection(std::int64_t elapsed, int captureCount) {
    return elapsed < kProtectionSeconds && captureCount != 0;
}

int CCountdownRules::DisplaySign(int ownerImage, int claimerImage, int owner) {
    return ownerImage - claimerImage == 10 ? -owner : owner;
}

int CCountdownRules::ObjectiveIcon(int map, int type) {
    if (map >= kMapGreen && map <= kMapCenter && type >= kTypeCamp && type <= kTypeCastle) {
        return 4 * (map - 1) + (type - 1);
    }
    if (map >= kMapGreen && map <= kMapRed && type >= kTypeFirstRuin && type <= kTypeLastRuin) {
        return 32 + 5 * (map - 1) + (type - kTypeFirstRuin);
    }
    return 20;
}

} // namespace velmora
