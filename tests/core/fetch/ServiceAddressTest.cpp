#include "core/fetch/ServiceAddress.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ServiceAddressTest, TakesOnlyASchemeAndAHost) {
    struct CCase {
        std::u16string_view text;
        std::optional<std::string> address;
    };
    const CCase cases[] = {
        {u"https://api.guildwars2.com", "https://api.guildwars2.com"},
        {u"  http://127.0.0.1:8080/ ", "http://127.0.0.1:8080"},
        {u"http://my-host_1.example:99//", "http://my-host_1.example:99"},
        {u"api.guildwars2.com", std::nullopt},
        {u"ftp://api.guildwars2.com", std::nullopt},
        {u"https://", std::nullopt},
        {u"https://:8080", std::nullopt},
        {u"https://host/v2", std::nullopt},
        {u"https://ho st", std::nullopt},
        {u"https://host?x=1", std::nullopt},
        {u"https://h\u00f6st", std::nullopt},
        {u"", std::nullopt},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(CServiceAddress::Parse(c.text), c.address)
            << std::string(c.text.begin(), c.text.end());
    }
    const std::u16string tooLong = u"https://" + std::u16string(CServiceAddress::kMaxLength, u'a');
    EXPECT_EQ(CServiceAddress::Parse(tooLong), std::nullopt);
}

} // namespace
} // namespace velmora
