/*
 * Checks how ids map to regions and how home choices are grouped. The tested 1xxx and 11xxx ids
 * are North American and the 2xxx and 12xxx ids European; everything else, including 0, 3001,
 * 13001 and negatives, is Other.
 */
#include "core/selection/HomeRegions.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(HomeRegionsTest, TeamsAndWorldsGoToTheirRegion) {
    struct CCase {
        int id;
        ERegion region;
    };
    const CCase cases[] = {
        {1001, ERegion::NorthAmerica},
        {1024, ERegion::NorthAmerica},
        {11005, ERegion::NorthAmerica},
        {2101, ERegion::Europe},
        {2301, ERegion::Europe},
        {12006, ERegion::Europe},
        {0, ERegion::Other},
        {3001, ERegion::Other},
        {13001, ERegion::Other},
        {-1001, ERegion::Other},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(CHomeRegions::RegionOf(c.id), c.region) << c.id;
    }
}

TEST(HomeRegionsTest, GroupsByRegionThenName) {
    const std::vector<CWorldEntry> homes = {
        {2101, u"Gandara"},    {1001, u"Anvil Rock"}, {12006, u"Palawadan"}, {0, u""},
        {11005, u"Moogooloo"}, {1001, u"Anvil Rock"}, {9999, u"Test"},       {2002, u"Desolation"}};
    std::vector<int> ids;
    for (const CHomeChoice& choice : CHomeRegions::Group(homes)) {
        ids.push_back(choice.id);
    }
    // North America comes first, then Europe, then Other; the repeated 1001 appears once and the
    // entry with id 0 is dropped.
    EXPECT_EQ(ids, (std::vector<int>{1001, 11005, 2002, 2101, 12006, 9999}));
}

} // namespace
} // namespace velmora
