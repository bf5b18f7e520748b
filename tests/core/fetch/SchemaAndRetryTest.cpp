#include "core/fetch/Endpoints.h"
#include "core/fetch/RetryAfter.h"
#include "core/fetch/SchemaVersion.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(SchemaVersion, AppliesToTheCurrentServicesAddressesOnly) {
    const CEndpoints endpoints("http://127.0.0.1:8080/fault/delay:10", "http://ratings.local",
                               "http://updates.local");
    const std::pair<std::string, bool> cases[] = {
        {endpoints.V2Match("2-1"), true},
        {endpoints.V2MatchOverview(), true},
        {endpoints.V2Worlds(1), true},
        {endpoints.V2Objectives(0), true},
        {endpoints.V2BattleMaps(), true},
        {endpoints.V2Build(), true},
        {"https://api.guildwars2.com/v2", true},
        {endpoints.MatchDetails("2-1"), false},
        {endpoints.Matches(0), false},
        {endpoints.GuildDetails("ABC"), false},
        {endpoints.Ratings(), false},
        {endpoints.UpdateList(), false},
        // The segment must be "v2" itself, in the path.
        {"http://v2.example/v1/build.json", false},
        {"http://example/v20/build", false},
        {"http://example/av2/build", false},
        {"http://example/v1/build.json?next=/v2/", false},
        {"http://example/v1/build.json#/v2/", false},
        {"no address /v2/", false},
    };
    for (const auto& [url, applies] : cases) {
        EXPECT_EQ(CSchemaVersion::AppliesTo(url), applies) << url;
    }
    EXPECT_EQ(CSchemaVersion::kHeaderLine, std::string(CSchemaVersion::kHeaderName) + ": " +
                                               std::string(CSchemaVersion::kVersion));
}

// 2024-07-20 12:00:00 UTC, worked out by hand: 19924 days since 1970 (54 years
// with 13 leap days = 19723, plus 201 days to 20 July in a leap year).
constexpr TimeSec kNow = 19924LL * 86400 + 12 * 3600;

TEST(RetryAfter, SecondsAndDatesGiveTheWaitFromNow) {
    struct CCase {
        std::optional<std::string_view> value;
        TimeSec wait;
    };
    const CCase cases[] = {
        {"120", 120},
        {" 30 ", 30},
        {"0", 0},
        {"600", 600},
        // Longer waits are cut to ten minutes.
        {"601", 600},
        {"3600", 600},
        {"86400", CRetryAfter::kMaxSeconds},
        {"99999999999999999999", CRetryAfter::kMaxSeconds},
        // The three forms of an HTTP date, 90 seconds from now.
        {"Sat, 20 Jul 2024 12:01:30 GMT", 90},
        {"Saturday, 20-Jul-24 12:01:30 GMT", 90},
        {"Sat Jul 20 12:01:30 2024", 90},
        {"Sat Jul  9 12:00:00 2024", 0}, // in the past: no wait
        {"Sun, 21 Jul 2024 12:00:00 GMT", CRetryAfter::kMaxSeconds},
        // No header, or one that is neither: the default.
        {std::nullopt, CRetryAfter::kDefaultSeconds},
        {"", CRetryAfter::kDefaultSeconds},
        {"-5", CRetryAfter::kDefaultSeconds},
        {"1.5", CRetryAfter::kDefaultSeconds},
        {"soon", CRetryAfter::kDefaultSeconds},
        {"Sat, 31 Feb 2024 12:01:30 GMT", CRetryAfter::kDefaultSeconds},
        {"Sat, 20 Jly 2024 12:01:30 GMT", CRetryAfter::kDefaultSeconds},
        {"Sat, 20 Jul 2024 12:01:30 CET", CRetryAfter::kDefaultSeconds},
        {"Sat, 20 Jul 2024 25:01:30 GMT", CRetryAfter::kDefaultSeconds},
        {"Sat, 20 Jul 2024 12:0130 GMT", CRetryAfter::kDefaultSeconds},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(CRetryAfter::WaitSeconds(c.value, kNow), c.wait)
            << (c.value ? std::string(*c.value) : std::string("(none)"));
    }
    const std::string huge(CRetryAfter::kMaxValueBytes + 1, '1');
    EXPECT_EQ(CRetryAfter::WaitSeconds(huge, kNow), CRetryAfter::kDefaultSeconds);
}

TEST(RetryAfter, OnlyALongerPauseThanTenMinutesIsCut) {
    const std::pair<std::optional<std::string_view>, bool> cases[] = {
        {"600", false},
        {"601", true},
        {"3600", true},
        {"99999999999999999999", true},
        {"Sat, 20 Jul 2024 12:10:00 GMT", false},
        {"Sat, 20 Jul 2024 12:10:01 GMT", true},
        {std::nullopt, false},
        {"soon", false},
    };
    for (const auto& [value, cut] : cases) {
        EXPECT_EQ(CRetryAfter::IsCut(value, kNow), cut)
            << (value ? std::string(*value) : std::string("(none)"));
    }
}

} // namespace
} // namespace velmora
