#include "core/fetch/Endpoints.h"

#include "core/settings/Options.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Endpoints, BuildsEveryAddressFromTheHosts) {
    const CEndpoints endpoints("http://127.0.0.1:8080/", "http://ratings.local",
                               "http://updates.local");
    const std::pair<std::string, std::string> cases[] = {
        {endpoints.MatchDetails("1-2"),
         "http://127.0.0.1:8080/v1/wvw/match_details.json?match_id=1-2"},
        {endpoints.MatchDetails(u"2-9"),
         "http://127.0.0.1:8080/v1/wvw/match_details.json?match_id=2-9"},
        {endpoints.GuildDetails("E27EB3AA-EAFA-4C1B-BA7A-5202A519E291"),
         "http://127.0.0.1:8080/v1/"
         "guild_details.json?guild_id=E27EB3AA-EAFA-4C1B-BA7A-5202A519E291"},
        {endpoints.Build(), "http://127.0.0.1:8080/v1/build.json"},
        {endpoints.Colours(), "http://127.0.0.1:8080/v1/colors.json"},
        {endpoints.Matches(0), "http://127.0.0.1:8080/v1/wvw/matches.json?lang=en"},
        {endpoints.Matches(2), "http://127.0.0.1:8080/v1/wvw/matches.json?lang=de"},
        {endpoints.WorldNames(1), "http://127.0.0.1:8080/v1/world_names.json?lang=fr"},
        {endpoints.WorldNames(3), "http://127.0.0.1:8080/v1/world_names.json?lang=es"},
        {endpoints.Ratings(), "http://ratings.local/api/ratings.json"},
        {endpoints.UpdateList(), "http://updates.local/updates_new.txt"},
        {endpoints.UpdatePage(), "http://updates.local/"},
        {endpoints.V2Match("2-1"), "http://127.0.0.1:8080/v2/wvw/matches/2-1"},
        {endpoints.V2Match(u"1-4"), "http://127.0.0.1:8080/v2/wvw/matches/1-4"},
        {endpoints.V2MatchOverview(), "http://127.0.0.1:8080/v2/wvw/matches/overview?ids=all"},
        {endpoints.V2Worlds(0), "http://127.0.0.1:8080/v2/worlds?ids=all&lang=en"},
        {endpoints.V2Worlds(2), "http://127.0.0.1:8080/v2/worlds?ids=all&lang=de"},
        {endpoints.V2Objectives(1), "http://127.0.0.1:8080/v2/wvw/objectives?ids=all&lang=fr"},
        {endpoints.V2Objectives(3), "http://127.0.0.1:8080/v2/wvw/objectives?ids=all&lang=es"},
        {endpoints.V2BattleMaps(), "http://127.0.0.1:8080/v2/maps?ids=38,95,96,1099"},
        {endpoints.V2Build(), "http://127.0.0.1:8080/v2/build"},
    };
    for (const auto& [built, expected] : cases) {
        EXPECT_EQ(built, expected);
    }
}

TEST(Endpoints, DefaultHostsAndNoUpdateHost) {
    const CEndpoints endpoints{COptions{}};
    EXPECT_EQ(endpoints.Build(), "https://api.guildwars2.com/v1/build.json");
    EXPECT_EQ(endpoints.Ratings(), "http://gw2stats.net/api/ratings.json");
    EXPECT_EQ(endpoints.UpdateList(), "");
    EXPECT_EQ(endpoints.UpdatePage(), "");
}

TEST(Endpoints, OutsideValuesCannotChangeTheRequest) {
    const CEndpoints endpoints("https://api.example", "", "");
    const std::pair<std::string, std::string> cases[] = {
        {"1-2&guild_id=x", "1-2%26guild_id%3Dx"},
        {"../../v1/build.json#", "..%2F..%2Fv1%2Fbuild.json%23"},
        {"a b\r\nHost: evil", "a%20b%0D%0AHost%3A%20evil"},
        {"Z\xC3\xBCrich?%", "Z%C3%BCrich%3F%25"},
        {"AZaz09-._~", "AZaz09-._~"},
    };
    for (const auto& [id, encoded] : cases) {
        EXPECT_EQ(endpoints.MatchDetails(id),
                  "https://api.example/v1/wvw/match_details.json?match_id=" + encoded);
        EXPECT_EQ(endpoints.GuildDetails(id),
                  "https://api.example/v1/guild_details.json?guild_id=" + encoded);
        EXPECT_EQ(endpoints.V2Match(id), "https://api.example/v2/wvw/matches/" + encoded);
    }
    EXPECT_EQ(endpoints.GuildDetails(u"\u00FC/"),
              "https://api.example/v1/guild_details.json?guild_id=%C3%BC%2F");
}

TEST(Endpoints, MatchIdCannotChangeTheRequest) {
    struct Case {
        std::string host;
        std::u16string matchId;
        std::string url;
    };
    const Case cases[] = {
        {"https://api.test", u"1-2", "https://api.test/v1/wvw/match_details.json?match_id=1-2"},
        {"http://127.0.0.1:9/", u"2-5",
         "http://127.0.0.1:9/v1/wvw/match_details.json?match_id=2-5"},
        {"https://api.test", u"1-2&lang=de#x",
         "https://api.test/v1/wvw/match_details.json?match_id=1-2%26lang%3Dde%23x"},
        {"https://api.test", u"../../x y",
         "https://api.test/v1/wvw/match_details.json"
         "?match_id=..%2F..%2Fx%20y"},
        {"https://api.test", u"\u00e9",
         "https://api.test/v1/wvw/match_details.json"
         "?match_id=%C3%A9"},
    };
    for (const Case& c : cases) {
        COptions settings;
        settings.apiHost = c.host;
        EXPECT_EQ(CEndpoints(settings).MatchDetails(c.matchId), c.url);
    }
}

TEST(Endpoints, GuildIdIsPercentEncoded) {
    EXPECT_EQ(CEndpoints("https://h", "", "").GuildDetails(u"AB-12"),
              "https://h/v1/guild_details.json?guild_id=AB-12");
    EXPECT_EQ(CEndpoints("h", "", "").GuildDetails(u"a b/\u00e9&x=1"),
              "h/v1/guild_details.json?guild_id=a%20b%2F%C3%A9%26x%3D1");
    // The host's trailing slashes go, as for every other address.
    EXPECT_EQ(CEndpoints("https://h//", "", "").GuildDetails(u"AB-12"),
              "https://h/v1/guild_details.json?guild_id=AB-12");
}

} // namespace
} // namespace velmora
