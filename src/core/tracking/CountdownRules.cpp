/*
 * Maps the timing and identity of a claimed objective to claims-list texts, strip images and a
 * sort key. Each rule takes elapsed or remaining seconds, or objective data, and returns a value
 * without shared state. ObjectiveIcon and TypeSortKey share one strip layout, with icons placed
 * map by map, so the sort key can regroup them kind by kind.
 */
#include "core/tracking/CountdownRules.h"

#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "core/model/WvWObjective.h"
#include "core/time/LocalTime.h"

namespace velmora {

std::u16string CCountdownRules::CountdownText(std::int64_t left) {
    // A negative remaining time shows as 00:00 rather than as a negative span.
    return left >= 0 ? FormatTimeSpan(left, u"%M:%S") : std::u16string(u"00:00");
}

int CCountdownRules::StatusImage(std::int64_t elapsed, bool claimed) {
    if (elapsed < kProtectionSeconds) {
        // Elapsed time below zero counts as minute 0; 130 s elapsed gives the image
        // kProtectionMinute + 2.
        const std::int64_t minute = elapsed < 0 ? 0 : elapsed / 60;
        return strip::kProtectionMinute + static_cast<int>(minute);
    }
    return claimed ? strip::kClaimed : strip::kBlank;
}

bool CCountdownRules::InProtection(std::int64_t elapsed, int captureCount) {
    // An objective with no captures is never in protection, whatever the elapsed time.
    return elapsed < kProtectionSeconds && captureCount != 0;
}

int CCountdownRules::DisplaySign(int ownerImage, int claimerImage, int owner) {
    // The sign of owner flips only when the two images differ by exactly 10.
    return ownerImage - claimerImage == 10 ? -owner : owner;
}

int CCountdownRules::ObjectiveIcon(const CWvWObjective& objective) {
    const int map = objective.map;
    const int type = objective.type;
    // Objectives take four icons per map in type order. Ruins take five per map and only on the
    // maps from kMapGreen to kMapRed.
    if (map >= kMapGreen && map <= kMapCenter && type >= kTypeCamp && type <= kTypeCastle) {
        return strip::kObjective + 4 * (map - 1) + (type - kTypeCamp);
    }
    if (map >= kMapGreen && map <= kMapRed && objective.IsRuin()) {
        return strip::kRuin + 5 * (map - 1) + (type - kTypeFirstRuin);
    }
    return strip::kBlank;
}

int CCountdownRules::TypeSortKey(int icon) {
    constexpr int kMaps = kMapCenter;
    constexpr int kObjectiveKinds = kTypeCastle - kTypeCamp + 1;
    constexpr int kRuinKinds = 5;
    constexpr int kBorderlands = kMapRed;
    // Index i, placed map by map, becomes (i % kinds) * maps + i / kinds, so the first kind on
    // every map sorts before any second kind. The second map's second kind (i = kinds + 1) gets
    // key maps + 1.
    if (icon >= strip::kObjective && icon < strip::kObjective + kObjectiveKinds * kMaps) {
        const int index = icon - strip::kObjective;
        return (index % kObjectiveKinds) * kMaps + index / kObjectiveKinds;
    }
    // Ruins sort after every objective icon, kind first and then map, and any other icon sorts
    // last.
    if (icon >= strip::kRuin && icon < strip::kRuin + kRuinKinds * kBorderlands) {
        const int index = icon - strip::kRuin;
        return kObjectiveKinds * kMaps + (index % kRuinKinds) * kBorderlands + index / kRuinKinds;
    }
    return kObjectiveKinds * kMaps + kRuinKinds * kBorderlands;
}

} // namespace velmora
