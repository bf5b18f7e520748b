/*
 * Tests CMapWindowState. ApplySetting maps command numbers to the map type and three on/off flags,
 * returning whether the command was a setting. DrawSteps derives the order of drawing passes from
 * map type, position and names. ShowAction maps window-system show commands to actions. Each test
 * starts from a fresh state, with all three flags off.
 */
#include "core/map/MapWindowState.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Step = EMapDrawStep;

// 54 sets mapType, and type 2 is the one that makes UsesSepia true. 55, 57 and 58 switch names,
// emblems and position. Turning 55 off afterwards shows that each command touches only its own
// field.
TEST(MapWindowStateTest, SettingCommandsChangeTheirValueOnly) {
    CMapWindowState state;
    EXPECT_TRUE(state.ApplySetting(54, 2));
    EXPECT_EQ(state.mapType, 2);
    EXPECT_TRUE(state.UsesSepia());
    EXPECT_TRUE(state.ApplySetting(55, 1));
    EXPECT_TRUE(state.ApplySetting(57, 7)); // any non-zero value is on
    EXPECT_TRUE(state.ApplySetting(58, 1));
    EXPECT_TRUE(state.names);
    EXPECT_TRUE(state.emblems);
    EXPECT_TRUE(state.position);
    EXPECT_TRUE(state.ApplySetting(55, 0));
    EXPECT_FALSE(state.names);
    EXPECT_TRUE(state.emblems);
    EXPECT_EQ(state.mapType, 2);
}

TEST(MapWindowStateTest, UnknownMapTypesAndCommandsAreRefused) {
    CMapWindowState state;
    state.ApplySetting(54, 1);
    // Only types 0 to 2 are accepted; a refused type leaves the earlier type 1 in place.
    for (int type : {-1, 3, 54}) {
        EXPECT_FALSE(state.ApplySetting(54, type));
        EXPECT_EQ(state.mapType, 1);
        EXPECT_FALSE(state.UsesSepia());
    }
    // Rendering and showing are not settings.
    EXPECT_FALSE(state.ApplySetting(5, 1));
    // Refused commands return false and change no flag, so all three stay off.
    EXPECT_FALSE(state.ApplySetting(56, 1));
    EXPECT_FALSE(state.ApplySetting(53, 1));
    EXPECT_FALSE(state.names || state.emblems || state.position);
}

// Inputs for one DrawSteps case and the exact pass list it must return.
struct CStepsCase {
    int mapType;
    bool position;
    bool names;
    std::vector<Step> steps;
};

class DrawStepsTest : public ::testing::TestWithParam<CStepsCase> {};

TEST_P(DrawStepsTest, PositionAndNamesFollowTheMapType) {
    CMapWindowState state;
    state.mapType = GetParam().mapType;
    state.position = GetParam().position;
    state.names = GetParam().names;
    EXPECT_EQ(state.DrawSteps(), GetParam().steps);
}

// Type 0 draws the position before the objectives. Type 1 draws it both before and after them,
// then the names. Type 2 draws it after the objectives. Names come last whenever they are on.
INSTANTIATE_TEST_SUITE_P(
    Types, DrawStepsTest,
    ::testing::Values(
        CStepsCase{0, false, false, {Step::MatchOverlay, Step::Objectives}},
        CStepsCase{0, true, false, {Step::MatchOverlay, Step::PersonalPosition, Step::Objectives}},
        CStepsCase{1,
                   true,
                   true,
                   {Step::MatchOverlay, Step::PersonalPosition, Step::Objectives,
                    Step::PersonalPosition, Step::ObjectiveNames}},
        CStepsCase{2, true, false, {Step::MatchOverlay, Step::Objectives, Step::PersonalPosition}},
        CStepsCase{2, false, true, {Step::MatchOverlay, Step::Objectives, Step::ObjectiveNames}}));

TEST(MapWindowStateTest, ShowCommandsOfTheWindowSystem) {
    const std::vector<std::pair<int, EMapShowAction>> cases = {
        {0, EMapShowAction::Hide},          {1, EMapShowAction::ShowNormal},
        {2, EMapShowAction::ShowMinimized}, {3, EMapShowAction::ShowMaximized},
        {4, EMapShowAction::Show},          {5, EMapShowAction::Show},
        {6, EMapShowAction::ShowMinimized}, {7, EMapShowAction::ShowMinimized},
        {8, EMapShowAction::Show},          {9, EMapShowAction::ShowNormal},
        {10, EMapShowAction::Show},         {11, EMapShowAction::ShowMinimized},
        {12, EMapShowAction::None},         {-1, EMapShowAction::None},
    };
    // Commands 0 to 11 each map to an action, and those outside that range give None. The command
    // is streamed to name a failing case.
    for (const auto& [command, action] : cases) {
        EXPECT_EQ(CMapWindowState::ShowAction(command), action) << command;
    }
}

} // namespace
} // namespace velmora
