/*
 * Round-trips CViewChoices through a CMemoryProfile under its View section, and checks that an
 * empty profile and out-of-range stored values both load as the default-constructed choices.
 */
#include "core/settings/ViewChoices.h"

#include "core/settings/MemoryProfile.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ViewChoicesTest, EveryChoiceIsReadBackAsStored) {
    CMemoryProfile profile;
    // An empty profile must give exactly the defaults.
    EXPECT_EQ(CViewChoices::Load(profile), CViewChoices{});
    CViewChoices choices;
    choices.mapType = 2;
    choices.names = true;
    choices.emblems = true;
    choices.position = true;
    choices.zoom = 3;
    choices.splitHourly = true;
    choices.Save(profile);
    EXPECT_EQ(CViewChoices::Load(profile), choices);
    // Each one on its own, so no two keys are mixed up.
    for (int field = 0; field < 6; ++field) {
        CViewChoices one;
        switch (field) {
        case 0:
            one.mapType = 1;
            break;
        case 1:
            one.names = true;
            break;
        case 2:
            one.emblems = true;
            break;
        case 3:
            one.position = true;
            break;
        case 4:
            one.zoom = 4;
            break;
        default:
            one.splitHourly = true;
            break;
        }
        CMemoryProfile single;
        one.Save(single);
        EXPECT_EQ(CViewChoices::Load(single), one) << field;
    }
}

// A damaged settings file gives the defaults, not an impossible view.
TEST(ViewChoicesTest, ValuesOutOfRangeReadAsTheDefaults) {
    CMemoryProfile profile;
    for (const auto* key : {u"MapType", u"Zoom", u"MapNames", u"SplitHourly"}) {
        // Seven is outside the range of every one of these keys, including the on/off flags.
        profile.SetInt(u"View", key, 7);
    }
    profile.SetInt(u"View", u"MapEmblems", -1);
    EXPECT_EQ(CViewChoices::Load(profile), CViewChoices{});
}

} // namespace
} // namespace velmora
