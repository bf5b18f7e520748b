/*
 * Checks the map layout's draw list by turning each item into one readable line and comparing
 * those lines with expected lists. The fixture holds one objective at a fixed place, a match, and
 * a layout built over fixed-pitch text metrics. Each test changes the objective or match, calls
 * Build with a window state and a fixed clock, then picks items out by draw step and group.
 * Describe reduces sprites, circles, boxes, emblem frames and text to name, corner, size and
 * colours, so a mismatch shows as a readable diff. The tests cover markers on each map type, the
 * match overlay, kill banners, wrapped names and the areas that differ between two builds.
 */
#include "MapTestMetrics.h"

#include "core/emblems/Guild.h"
#include "core/emblems/PngCodec.h"
#include "core/map/MapLayout.h"
#include "core/text/TextOps.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A fixed clock: every `since` and every Build below is relative to it, so countdowns and clock
// texts come out the same on each run.
constexpr TimeSec kNow = 1'400'000'000;
// Id of the objective the fixture places; tests find its items through this id as the draw group.
constexpr int kId = 7;
// The objective of the tables stands here.
constexpr int kX = 500;
// With kX this is the objective's place; sprites in the expectations sit at 484,384, sixteen
// pixels up and left of (500, 400).
constexpr int kY = 400;

// Indexes the name array by the enum's integer value, so the names must stay in the enumerator
// order of EMapSprite, and the value must be below the 20 names listed.
const char* SpriteName(EMapSprite sprite) {
    static const char* const names[] = {"BallGreen", "BallBlue", "BallRed", "BallGrey", "Camp",
                                        "Tower",     "Keep",     "Castle",  "Temple",   "Hollow",
                                        "Estate",    "Overlook", "Ascent",  "Shield",   "Flame",
                                        "Sun",       "GlobeG",   "GlobeB",  "GlobeR",   "Banner"};
    return names[static_cast<int>(sprite)];
}

// Formats channels as "r,g,b" to match the expected strings.
std::string Rgb(CRgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Only the top-left corner, as "left,top"; size is given separately by Size.
std::string At(const CCanvasRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top);
}

std::string Size(const CCanvasRect& r) {
    return std::to_string(r.Width()) + "x" + std::to_string(r.Height());
}

// One line per item: what, where, and the colours or text that matter.
std::string Describe(const CMapDrawItem& item) {
    // Each shape keeps only the fields that tell it apart, so unrelated fields can change without
    // breaking the expectations.
    switch (item.shape) {
    case EMapShape::Sprite:
        // Sprites give name and corner only; their size and colours are left out.
        return std::string(SpriteName(item.sprite)) + " " + At(item.rect);
    case EMapShape::Circle:
        return "Circle " + At(item.rect) + " " + Size(item.rect) + " pen " + Rgb(item.pen) +
               " fill " + Rgb(item.fill);
    case EMapShape::EdgeBox:
        return "Box " + At(item.rect) + " " + Size(item.rect) + " fill " + Rgb(item.fill);
    case EMapShape::EmblemFrame:
        // Records whether an icon pointer is set, not what the icon holds.
        return "Frame " + At(item.rect) + " " + Size(item.rect) + " pen " + Rgb(item.pen) +
               " fill " + Rgb(item.fill) + (item.icon ? " icon" : " no icon");
    case EMapShape::Text:
        // The fill appears only for opaque text, so transparent text ends after its pen colour.
        return "Text '" + ToUtf8(item.text) + "' " + At(item.rect) + " " + Rgb(item.pen) +
               (item.opaque ? " on " + Rgb(item.fill) : "");
    }
    // Reached only for a shape value outside the listed cases.
    return "?";
}

// Keeps the order of the input, so comparing these lines also checks the draw order.
std::vector<std::string> Describe(const std::vector<const CMapDrawItem*>& items) {
    std::vector<std::string> lines;
    for (const CMapDrawItem* item : items) {
        lines.push_back(Describe(*item));
    }
    return lines;
}

class MapLayoutTest : public ::testing::Test {
protected:
    // TZ is set to UTC and tzset called so any local-time formatting inside the layout gives the
    // same text on every machine.
    MapLayoutTest() {
        setenv("TZ", "UTC", 1);
        tzset();
        // operator[] creates the entry; later tests change these fields in place on the same
        // objective.
        CWvWObjective& objective = objectives_[kId];
        objective.id = kId;
        objective.x = kX;
        objective.y = kY;
        objective.type = 2;
        objective.name = u"Langor Gulch";
    }

    // A guild record; with an emblem file its icon is made.
    std::shared_ptr<CGuild> Guild(bool withIcon) {
        auto guild = std::make_shared<CGuild>();
        guild->id = u"4711-BEEF";
        guild->name = u"Fire & Ice";
        guild->tag = u"F&I";
        if (withIcon) {
            const std::filesystem::path folder = test::MakeTempDir("map-layout-emblem");
            CBitmapEx emblem;
            emblem.Create(256, 256);
            emblem.Fill(CBitmapEx::MakePixel(200, 40, 40));
            // EXPECT rather than ASSERT, so a failed save is reported and the icon check below
            // still runs.
            EXPECT_TRUE(CPngCodec::SaveFile(emblem, guild->EmblemPath(folder)));
            guild->LoadEmblem(folder);
            EXPECT_NE(guild->IconIfReady(), nullptr);
        }
        return guild;
    }

    // Builds the whole draw list but returns only the Objectives-step items of group kId, so
    // overlay items do not enter these comparisons.
    std::vector<std::string> ObjectiveItems(const CMapWindowState& state) const {
        return Describe(
            layout_.Build(objectives_, match_, state, kNow).Group(EMapDrawStep::Objectives, kId));
    }

    // Map type 0 is used by the normal-map test, 1 by the event-map test and 2 by the heat-map
    // test; every other state field keeps its default.
    static CMapWindowState Type(int mapType, bool emblems = false) {
        CMapWindowState state;
        state.mapType = mapType;
        state.emblems = emblems;
        return state;
    }

    // Declared before layout_, so it is constructed first; layout_ takes it in its initializer.
    test::CFixedPitchMetrics metrics_;
    CMapLayout layout_{metrics_};
    ObjectiveTable objectives_;
    CWvWMatch match_;
};

// The objective of id 7 at (500, 400), a tower, in chosen states.
TEST_F(MapLayoutTest, OneObjectiveInEachStateOnTheNormalMap) {
    struct Case {
        const char* what;
        int owner;
        TimeSec ago;
        int protection;
        int type;
        const char* guild; // "" unclaimed, "record" with a record, "icon" with its icon made
        bool emblems;
        std::vector<std::string> items;
    };
    // Box: the edge around (487, 392) - (513, 408). Countdown text centred
    // at (501, 393), six pixels a character.
    const std::vector<Case> cases = {
        {"fresh capture",
         1,
         1,
         300,
         2,
         "",
         false,
         {"BallGreen 484,384", "Tower 484,384", "Box 487,392 26x16 fill 228,228,228",
          "Text '4:59' 489,393 0,0,0"}},
        {"nine seconds left",
         2,
         291,
         42,
         2,
         "",
         false,
         {"BallBlue 484,384", "Tower 484,384", "Box 487,392 26x16 fill 228,228,228",
          "Text '09' 495,393 0,0,0"}},
        {"protection over", 3, 300, 1, 2, "", false, {"BallRed 484,384", "Tower 484,384"}},
        {"never captured while tracking",
         3,
         10,
         0,
         2,
         "",
         false,
         {"BallRed 484,384", "Tower 484,384"}},
        {"claimed, no emblems",
         1,
         4000,
         0,
         3,
         "record",
         false,
         {"BallGreen 484,384", "Keep 484,384", "Shield 484,384"}},
        {"claimed, emblem not ready",
         2,
         4000,
         0,
         3,
         "record",
         true,
         {"BallBlue 484,384", "Keep 484,384",
          "Frame 480,380 40x40 pen 0,0,255 fill 0,0,196 no icon"}},
        {"claimed, emblem ready",
         3,
         4000,
         0,
         4,
         "icon",
         true,
         {"BallRed 484,384", "Castle 484,384",
          "Frame 480,380 40x40 pen 255,0,0 fill 196,0,0 icon"}},
        {"claimed before the record came",
         1,
         4000,
         0,
         1,
         "id only",
         true,
         {"BallGreen 484,384", "Camp 484,384"}},
        {"claimed and protected",
         1,
         59,
         300,
         1,
         "icon",
         true,
         {"BallGreen 484,384", "Camp 484,384", "Frame 480,380 40x40 pen 0,255,0 fill 0,196,0 icon",
          "Box 487,392 26x16 fill 228,228,228", "Text '4:01' 489,393 0,0,0"}},
        {"ruin nobody holds", 0, 10, 0, 5, "", false, {"BallGrey 484,384", "Temple 484,384"}},
        {"the fifth ruin", 2, 10, 0, 9, "", false, {"BallBlue 484,384", "Ascent 484,384"}},
        {"no kind", 0, 10, 0, 0, "", false, {"BallGrey 484,384"}},
    };
    // Text left edges follow from the centre 501: '4:59' is 24 pixels wide, so it starts at 489,
    // and '09' is 12 wide, so it starts at 495. The countdown runs from `since`, not from
    // `protectionLeft`: 291 seconds ago with 42 left shows '09'.
    for (const Case& c : cases) {
        // All cases reuse one objective and overwrite these four fields; fields not set here keep
        // whatever the fixture gave them.
        CWvWObjective& objective = objectives_[kId];
        objective.owner = c.owner;
        objective.since = kNow - c.ago;
        objective.protectionLeft = c.protection;
        objective.type = c.type;
        const std::string guild = c.guild;
        // Any non-empty tag, "id only" included, sets the id; only "record" and "icon" attach a
        // guild record, so "id only" claims the objective with no record.
        objective.guildId = guild.empty() ? u"" : u"4711-BEEF";
        objective.guild = guild == "record" ? Guild(false)
                          : guild == "icon" ? Guild(true)
                                            : nullptr;
        // The case's description labels a failure, since every case runs in this one test.
        EXPECT_EQ(ObjectiveItems(Type(0, c.emblems)), c.items) << c.what;
    }
}

TEST_F(MapLayoutTest, TheEventMapAddsAgeCirclesFlamesAndAnOffsetShield) {
    CWvWObjective& objective = objectives_[kId];
    objective.owner = 2;
    objective.since = kNow - 210; // three whole minutes: V = 255 - 9
    // 300 - 210 = 90 seconds remain, shown as '1:30'.
    objective.protectionLeft = 300;
    objective.captureCount = 4;
    objective.guildId = u"4711-BEEF";
    objective.guild = Guild(false);
    // The 24-pixel circle is centred on (500, 400) and takes the blue age fill: 160 * 246 / 255 =
    // 154.35, truncated to 154.
    EXPECT_EQ(ObjectiveItems(Type(1)),
              (std::vector<std::string>{
                  "BallBlue 484,384", "Circle 488,388 24x24 pen 0,0,255 fill 154,154,246",
                  "Tower 484,384", "Shield 498,397", "Flame 494,372",
                  "Box 487,392 26x16 fill 228,228,228", "Text '1:30' 489,393 0,0,0"}));

    // With emblems the frame replaces the shield; no capture count here.
    objective.owner = 0;
    // Protection at zero drops the countdown box and text; owner 0 turns both the ball and the
    // circle grey.
    objective.protectionLeft = 0;
    EXPECT_EQ(
        ObjectiveItems(Type(1, true)),
        (std::vector<std::string>{
            "BallGrey 484,384", "Circle 488,388 24x24 pen 192,192,192 fill 96,96,96",
            "Tower 484,384", "Frame 480,380 40x40 pen 196,196,196 fill 196,196,196 no icon"}));
}

TEST_F(MapLayoutTest, TheHeatMapShowsHeldTimeCapturesAndAlwaysTheShield) {
    CWvWObjective& objective = objectives_[kId];
    objective.owner = 2;
    objective.holder = 2;
    objective.since = kNow - 240;
    objective.protectionLeft = 300;
    // 1800 seconds is 30 minutes for green and 600 is 10 for red; blue's running 4 minutes comes
    // from `since` because blue is the holder.
    objective.heldGreen = 1800;
    objective.heldRed = 600;
    objective.captureCount = 12;
    objective.guildId = u"4711-BEEF";
    // The largest share, green's 30, maps to 190: red 10 * 190 / 30 = 63 and blue 4 * 190 / 30 =
    // 25, giving the fill 63,190,25. The count '12' is 12 pixels wide, so its left edge is 501 - 6
    // = 495.
    objective.guild = Guild(true);
    // g 30, b 4, r 10 minutes; the count "12" centred at (501, 392).
    EXPECT_EQ(ObjectiveItems(Type(2, true)),
              (std::vector<std::string>{"BallBlue 484,384", "Flame 494,372",
                                        "Circle 488,388 24x24 pen 0,0,255 fill 63,190,25",
                                        "Frame 480,380 40x40 pen 0,0,255 fill 0,0,196 icon",
                                        "Shield 494,396", "Text '12' 495,392 255,255,255"}));

    // Over, unclaimed, never captured: marker and heat only; no glyph, no
    // flame. g 30, b 10, r 10.
    objective.since = kNow - 600;
    // With blue now held 10 minutes, blue also scales to 63, so the fill becomes 63,190,63.
    objective.captureCount = 0;
    objective.guildId.clear();
    objective.guild.reset();
    EXPECT_EQ(ObjectiveItems(Type(2)),
              (std::vector<std::string>{"BallBlue 484,384",
                                        "Circle 488,388 24x24 pen 0,0,255 fill 63,190,63"}));
}

TEST_F(MapLayoutTest, ObjectivesWithoutAPlaceDrawNothing) {
    // Objective 12 gets an id and an owner but no place; its group stays empty while kId still
    // draws its ball and glyph.
    objectives_[12].id = 12;
    objectives_[12].owner = 1;
    const CMapDrawList list = layout_.Build(objectives_, match_, Type(0), kNow);
    EXPECT_TRUE(list.Group(EMapDrawStep::Objectives, 12).empty());
    EXPECT_EQ(list.Group(EMapDrawStep::Objectives, kId).size(), 2u);
}

TEST_F(MapLayoutTest, TheOverlayShowsScoresWorldsClocksBloodlustAndPpt) {
    // Only the first score entry feeds the score and PPT texts; entries 1 to 4 set bloodlust
    // holders.
    CWvWScore& total = match_.scores[0];
    total.greenScore = 1234;
    total.blueScore = 99;
    total.redScore = 5;
    total.greenPpt = 7;
    total.bluePpt = 120;
    total.redPpt = 0;
    match_.scores[1].bloodlustHolder = 3;
    match_.scores[2].bloodlustHolder = 3;
    match_.scores[3].bloodlustHolder = 1;
    match_.scores[4].bloodlustHolder = 2; // the centre map has none to show
    match_.greenWorldName = u"Ember Reach";
    // An empty name leaves out the blue name line; only the green and red names appear below.
    match_.blueWorldName = u"";
    match_.redWorldName = u"Tarnished Coast";
    match_.endTime = 1'400'256'000; // 2014-05-16 16:00:00 UTC
    const CMapDrawList list = layout_.Build(objectives_, match_, Type(0), kNow);
    // Picks overlay items in list order, so the expectation also checks the order in which they
    // are drawn.
    std::vector<const CMapDrawItem*> overlay;
    for (const CMapDrawItem& item : list.items) {
        if (item.step == EMapDrawStep::MatchOverlay) {
            overlay.push_back(&item);
        }
    }
    // '1234' is 28 pixels wide, so its left edge 340 puts its centre at 354. PPT values are padded
    // to three digits: 7 shows as '007', and its 30 pixels from 213 centre it at 228.
    EXPECT_EQ(
        Describe(overlay),
        (std::vector<std::string>{
            "GlobeG 321,508", "GlobeB 1216,429", "GlobeR 768,189",
            // Centred on x, baseline at y (ascent 12), 7 pixels a character.
            "Text '1234' 340,533 41,56,8 on 228,255,228",
            "Text '99' 1242,454 13,47,52 on 228,228,255", "Text '5' 798,214 74,12,8 on 255,196,196",
            "GlobeG 196,116", "GlobeB 196,186", "GlobeR 196,256",
            "Text 'Friday, May 16, 2014 16:00:00' 196,38 128,128,128 on 255,255,255",
            "Text 'Tuesday, May 13, 2014 16:53:20' 196,58 128,128,128 on 255,255,255",
            "Text 'Ember Reach' 266,118 128,255,128", "Text 'Tarnished Coast' 266,258 255,96,96",
            // Green holds the red borderland's bonus, red the other two.
            "Sun 334,142", "Sun 266,282", "Sun 300,282",
            // Centred on x, top at y, 10 pixels a character.
            "Text '007' 213,135 41,56,8 on 228,255,228",
            "Text '120' 213,205 13,47,52 on 228,228,255",
            "Text '000' 213,275 74,12,8 on 255,196,196"}));
}

// The clocks speak the words the window gives, at the same places.
TEST_F(MapLayoutTest, TheClocksUseTheGivenDateWords) {
    // Wraps the raw time in angle brackets, so each expected clock text shows which time it was
    // given.
    class CMarkedDates final : public IDateWords {
    public:
        std::u16string LongDateTime(TimeSec time) const override {
            return u"<" + FromLatin1(std::to_string(time)) + u">";
        }
        std::u16string LongDate(TimeSec) const override { return u"unused"; }
    };
    CMarkedDates marked;
    // The layout is given a pointer; `marked` lives until the test ends, past the last Build.
    layout_.SetDateWords(&marked);
    match_.endTime = 1'400'256'000;
    const CMapDrawList list = layout_.Build(objectives_, match_, Type(0), kNow);
    std::vector<std::string> clocks;
    for (const CMapDrawItem& item : list.items) {
        const std::string line = Describe(item);
        // rfind with position 0 is a prefix test, so only the overlay texts made by `marked` are
        // kept.
        if (item.step == EMapDrawStep::MatchOverlay && line.rfind("Text '<", 0) == 0) {
            clocks.push_back(line);
        }
    }
    // The end time takes the upper clock place (y 38) and the current time the lower one (y 58),
    // the same places as with the default words.
    EXPECT_EQ(clocks,
              (std::vector<std::string>{"Text '<1400256000>' 196,38 128,128,128 on 255,255,255",
                                        "Text '<" + std::to_string(kNow) +
                                            ">' 196,58 128,128,128 on 255,255,255"}));
}

TEST_F(MapLayoutTest, KillBannersShowOnlyMapsWithActivityAndOnlyTheActiveTeams) {
    // Green and red on the blue borderland; blue idle on the centre; the
    // rest never used (-1).
    match_.killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(1, 2))] = {kNow, 3, 12};
    match_.killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(3, 2))] = {kNow, 1, 5};
    match_.killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(2, 4))] = {kNow, 0, 40};
    // The normal and event maps show the same banners.
    for (const int type : {0, 1}) {
        const CMapDrawList list = layout_.Build(objectives_, match_, Type(type), kNow);
        // Each count is centred one pixel right of its 26-pixel box's middle: 1313 + 13 + 1 - 6 =
        // 1321 for '12', and 1373 + 13 + 1 - 3 = 1384 for '5'.
        EXPECT_EQ(Describe(list.Group(EMapDrawStep::Objectives, 102)),
                  (std::vector<std::string>{
                      "Banner 1308,333", "Box 1313,358 26x16 fill 128,255,128",
                      "Text '12' 1321,359 0,0,0", "Box 1373,358 26x16 fill 255,96,96",
                      "Text '5' 1384,359 0,0,0"}))
            << type;
        // Groups with no activity get no banner at all, not an empty one.
        for (const int quiet : {101, 103, 104}) {
            EXPECT_TRUE(list.Group(EMapDrawStep::Objectives, quiet).empty()) << quiet;
        }
        // After every objective: on top of them.
        EXPECT_EQ(list.items.back().group, 102);
    }
    // The heat map draws no kill banners.
    const CMapDrawList heat = layout_.Build(objectives_, match_, Type(2), kNow);
    EXPECT_TRUE(heat.Group(EMapDrawStep::Objectives, 102).empty());
}

// Lines go down from y 412 in 13-pixel steps. Each line is centred in a block as wide as the
// widest line, starting at x 500: 'Prayers' (42) in an 84-wide block starts at 500 + 21 = 521.
TEST_F(MapLayoutTest, NamesWrapAt90PixelsCentredInABlockStartingAtTheObjective) {
    struct Case {
        std::u16string name;
        bool claimedWithEmblems;
        std::vector<std::string> lines;
    };
    // Six pixels a character: "Temple of Lost" is 84, adding " Prayers" 132.
    const std::vector<Case> cases = {
        {u"Temple of Lost Prayers",
         false,
         {"Text 'Temple of Lost' 500,412 227,255,35", "Text 'Prayers' 521,425 227,255,35"}},
        // Exactly 90 fits; a word wider than 90 keeps a line of its own.
        {u"Fifteen chars x", false, {"Text 'Fifteen chars x' 500,412 227,255,35"}},
        {u"Bravost-Escarpment-Ridge  Up",
         false,
         {"Text 'Bravost-Escarpment-Ridge' 500,412 227,255,35", "Text 'Up' 566,425 227,255,35"}},
        // Below the emblem frame when claimed with emblems on.
        {u"Overlook", true, {"Text 'Overlook' 500,415 227,255,35"}},
        {u"   ", false, {}},
    };
    // A run of spaces splits words like a single one, and a name of spaces only draws nothing.
    for (const Case& c : cases) {
        CWvWObjective& objective = objectives_[kId];
        objective.displayName = c.name;
        // Only the id is set, with no guild record; that alone moves the name 3 pixels down under
        // the frame.
        objective.guildId = c.claimedWithEmblems ? u"4711-BEEF" : u"";
        // Emblems are on in every case, so only claimed names move below the frame.
        CMapWindowState state = Type(0, true);
        state.names = true;
        const CMapDrawList list = layout_.Build(objectives_, match_, state, kNow);
        EXPECT_EQ(Describe(list.Group(EMapDrawStep::ObjectiveNames, kId)), c.lines)
            << ToUtf8(c.name);
    }
    // Without a display name (no language file) the catalogue name shows.
    objectives_[kId].displayName.clear();
    // A default state has emblems off; only names are turned on.
    CMapWindowState state;
    state.names = true;
    EXPECT_EQ(Describe(layout_.Build(objectives_, match_, state, kNow)
                           .Group(EMapDrawStep::ObjectiveNames, kId)),
              (std::vector<std::string>{"Text 'Langor Gulch' 500,412 227,255,35"}));
    // Names off: none.
    EXPECT_TRUE(layout_.Build(objectives_, match_, Type(0), kNow)
                    .Group(EMapDrawStep::ObjectiveNames, kId)
                    .empty());
}

TEST_F(MapLayoutTest, ChangedAreasCoverWhatChangedBetweenTwoRenders) {
    objectives_[kId].owner = 1;
    objectives_[kId].since = kNow - 10;
    objectives_[kId].protectionLeft = 300;
    CWvWObjective& quiet = objectives_[20];
    quiet.id = 20;
    quiet.x = 900;
    quiet.y = 700;
    // A second objective with no owner and no protection; its items should match between builds.
    quiet.type = 1;
    const CMapWindowState state = Type(0);
    const CMapDrawList first = layout_.Build(objectives_, match_, state, kNow);
    // A list compared with itself gives no changed areas.
    EXPECT_TRUE(CMapDrawList::ChangedAreas(first, first).empty());

    // A second later: the clock and the countdown changed, nothing else.
    const CMapDrawList second = layout_.Build(objectives_, match_, state, kNow + 1);
    const std::vector<CCanvasRect> areas = CMapDrawList::ChangedAreas(first, second);
    // Right and bottom are exclusive: a point on them is outside.
    auto covers = [&](int x, int y) {
        for (const CCanvasRect& r : areas) {
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(covers(kX, kY));    // the countdown
    EXPECT_TRUE(covers(200, 60));   // the current time
    EXPECT_FALSE(covers(900, 700)); // the quiet objective
    EXPECT_FALSE(covers(353, 540)); // the green globe

    // The quiet objective changing hands marks its marker, outline included.
    quiet.owner = 3;
    const CMapDrawList third = layout_.Build(objectives_, match_, state, kNow + 1);
    const std::vector<CCanvasRect> owner = CMapDrawList::ChangedAreas(second, third);
    // The first area, 882 to 918, reaches two pixels beyond the 32-pixel sprite at 884, which is
    // the outline.
    ASSERT_EQ(owner.size(), 4u); // ball and glyph, before and after
    EXPECT_EQ(owner[0], (CCanvasRect{882, 682, 918, 718}));
}

} // namespace
} // namespace velmora
