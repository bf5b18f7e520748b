#include "DisplayTestSupport.h"

#include "core/lcd/LcdArtwork.h"
#include "core/text/TextOps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::string> Lines(const CLcdScreen& screen, int page) {
    std::vector<std::string> lines;
    for (const auto& text : screen.Texts(page)) {
        lines.push_back(ToUtf8(text));
    }
    return lines;
}

// The page's bars, in page order.
std::vector<double> Bars(const CLcdScreen& screen, int page) {
    std::vector<double> values;
    for (const auto& control : screen.Page(page).controls) {
        if (const auto* bar = std::get_if<CLcdBarControl>(&control)) {
            values.push_back(bar->value);
        }
    }
    return values;
}

const CLcdTextControl& TextAt(const CLcdScreen& screen, int page, int index) {
    int seen = 0;
    for (const auto& control : screen.Page(page).controls) {
        if (const auto* text = std::get_if<CLcdTextControl>(&control)) {
            if (seen++ == index) {
                return *text;
            }
        }
    }
    throw std::out_of_range("no such text control");
}

CMatchStatistics Statistics(int map, PerTeam<int> ppt, PerTeam<int> score, PerTeam<int> share) {
    CMatchStatistics statistics;
    statistics.ppt[static_cast<std::size_t>(map)] = ppt;
    statistics.score[static_cast<std::size_t>(map)] = score;
    statistics.scoreShare[static_cast<std::size_t>(map)] = share;
    return statistics;
}

TEST(KeyboardDisplaysTest, StartBuildsThePagesOfTheOpenDisplaysAndShowsTheLogos) {
    CDisplayRig rig;
    EXPECT_EQ(rig.displays.Flags(), 3);
    EXPECT_EQ(rig.Mono().PageCount(), 4);
    EXPECT_EQ(rig.Colour().PageCount(), 5);
    EXPECT_EQ(rig.Mono().ShownPage(), 3);
    EXPECT_EQ(rig.Colour().ShownPage(), 4);
    EXPECT_GT(rig.device.MonoUpdates(), 0);
    EXPECT_GT(rig.device.ColourUpdates(), 0);
    // The start notice: nothing on the monochrome header, the map page's
    // header black on yellow.
    EXPECT_EQ(Lines(rig.Mono(), 0)[1], " ");
    const CLcdTextControl& mapHeader = TextAt(rig.Colour(), 3, 1);
    EXPECT_EQ(ToUtf8(mapHeader.text), "Event Map ...");
    EXPECT_TRUE(mapHeader.opaque);
    EXPECT_EQ(mapHeader.background, LcdRgb(255, 255, 0));
    EXPECT_EQ(mapHeader.colour, LcdRgb(0, 0, 0));
    EXPECT_EQ(ToUtf8(TextAt(rig.Colour(), 0, 1).text), "Last Team Event ...");
    // Initial contents.
    EXPECT_THAT(Lines(rig.Mono(), 1), ElementsAre("All Maps", "Green :", "Blue  :", "Red  :"));
    EXPECT_THAT(Lines(rig.Colour(), 1),
                ElementsAre("All Maps", "Points Per Turn / PPT", "Score in % of Total", "000",
                            "000", "000", "000", "000", "000"));
    EXPECT_THAT(Lines(rig.Mono(), 2),
                ElementsAre("Green", "00", "00", "00", "00", "00", "Blue", "00", "00", "00", "00",
                            "00", "Red", "00", "00", "00", "00", "00"));
}

TEST(KeyboardDisplaysTest, NothingIsBuiltWithoutUseLcdOrWithoutADisplay) {
    struct {
        bool mono, colour, useLcd;
        int flags;
    } const cases[] = {{true, true, false, 0},
                       {false, false, true, 0},
                       {true, false, true, 1},
                       {false, true, true, 2}};
    for (const auto& c : cases) {
        CDisplayRig rig(c.mono, c.colour, 0, c.useLcd);
        EXPECT_EQ(rig.displays.Flags(), c.flags);
        EXPECT_EQ(rig.Mono().PageCount(), (c.flags & 1) ? 4 : 0);
        EXPECT_EQ(rig.Colour().PageCount(), (c.flags & 2) ? 5 : 0);
        if (c.flags == 0) {
            EXPECT_EQ(rig.displays.ShowCaption(1), 1);
            EXPECT_EQ(rig.displays.RefreshScorePage(), 1);
            EXPECT_EQ(rig.displays.ShowEventLine(1, u"x"), 1);
            EXPECT_EQ(rig.device.MonoUpdates() + rig.device.ColourUpdates(), 0);
            EXPECT_EQ(rig.owner.renders, 0);
        }
    }
    // Without any device the pages are never built.
    CKeyboardDisplays none(nullptr, nullptr);
    EXPECT_EQ(none.StartDisplays(true), 0);
}

TEST(KeyboardDisplaysTest, OnlyMonochromeWritesNothingOnTheColourDisplay) {
    CDisplayRig rig(true, false);
    rig.displays.ShowEventLine(-1, u"Bay");
    std::vector<std::uint32_t> canvas(1536 * 1024, 0x123456);
    rig.displays.RefreshColourMapPage({canvas.data(), 1536, 1024, 1536});
    EXPECT_EQ(rig.device.ColourUpdates(), 0);
    EXPECT_EQ(Lines(rig.Mono(), 0)[1], "- Bay");
}

TEST(KeyboardDisplaysTest, ScorePageAtChosenStatistics) {
    struct {
        int language;
        int zoom;
        int map; // where the statistics are
        PerTeam<int> ppt, score, share;
        std::vector<std::string> monoLines;
        std::vector<double> monoBars;
        std::vector<std::string> colourValues;
        std::vector<double> colourBars;
    } const cases[] = {
        {0,
         0,
         0,
         {0, 240, 120, 60},
         {0, 1000, 500, 250},
         {0, 333, 334, 333},
         {"Green 240", "Blue    120", "Red    060"},
         {100, 50, 25},
         {"240", "120", "060", "33%", "33%", "33%"},
         {100, 50, 25, 100, 50, 25}},
        // A map's page: the share of that map in the team's own total.
        {1,
         2,
         2,
         {0, 35, 70, 0},
         {0, 999, 1998, 3},
         {0, 1000, 4, 995},
         {"Vert     035", "Bleu     070", "Rouge 000"},
         {50, 100, 0},
         {"035", "070", "000", "100%", "00%", "100%"},
         {50, 100, 0, 50, 100, 0}},
        // Nothing yet: every bar 0.
        {2,
         0,
         0,
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         {"Grün    000", "Blau     000", "Rot      000"},
         {0, 0, 0},
         {"000", "000", "000", "00%", "00%", "00%"},
         {0, 0, 0, 0, 0, 0}},
        // Any other zoom position reads the whole match.
        {3,
         7,
         0,
         {0, 5, 10, 20},
         {0, 10, 10, 30},
         {0, 200, 200, 600},
         {"Verde  005", "Azul     010", "Rojo    020"},
         {25, 50, 100},
         {"005", "010", "020", "20%", "20%", "60%"},
         {25, 50, 100, 33, 33, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        CDisplayRig rig(true, true, c.language);
        rig.displays.SetZoom(c.zoom);
        rig.displays.RefreshScorePage(Statistics(c.map, c.ppt, c.score, c.share));
        const auto mono = Lines(rig.Mono(), 1);
        EXPECT_THAT(std::vector<std::string>(mono.begin() + 1, mono.end()),
                    ElementsAreArray(c.monoLines));
        EXPECT_THAT(Bars(rig.Mono(), 1), ElementsAreArray(c.monoBars));
        const auto colour = Lines(rig.Colour(), 1);
        EXPECT_THAT(std::vector<std::string>(colour.begin() + 3, colour.end()),
                    ElementsAreArray(c.colourValues));
        EXPECT_THAT(Bars(rig.Colour(), 1), ElementsAreArray(c.colourBars));
    }
}

TEST(KeyboardDisplaysTest, BarAndPercentRules) {
    struct {
        long long value, largest;
        int bar;
    } const bars[] = {
        {240, 240, 100}, {120, 240, 50}, {60, 240, 25}, {1, 3, 33},
        {0, 0, 0},       {5, 0, 100},    {-4, 10, 0},   {3000000000LL, 3000000000LL, 100}};
    for (const auto& c : bars) {
        EXPECT_EQ(CKeyboardDisplays::BarValue(c.value, c.largest), c.bar)
            << c.value << "/" << c.largest;
    }
    struct {
        int share, percent;
    } const percents[] = {{333, 33}, {334, 33}, {1000, 100}, {4, 0}, {5, 1}, {994, 99}, {995, 100}};
    for (const auto& c : percents) {
        EXPECT_EQ(CKeyboardDisplays::Percent(c.share), c.percent) << c.share;
    }
}

TEST(KeyboardDisplaysTest, CountsPageShowsCampsTowersKeepsCastleMarkAndClaims) {
    CDisplayRig rig;
    CountBlock counts{};
    counts[1] = {3, 1, 2, 6,
                 4, 1, 1}; // claims 3, bloodlust 1, ruins 2, camps 6, towers 4, keeps 1, castle
    counts[2] = {12, 0, 0, 0, 10, 2, 0};
    counts[3] = {0, 2, 5, 1, 0, 0, 0};
    rig.displays.RefreshCountsPage(counts);
    EXPECT_THAT(Lines(rig.Mono(), 2),
                ElementsAre("Green", "06", "04", "01", "##", "03", "Blue", "00", "10", "02", "",
                            "12", "Red", "01", "00", "00", "", "00"));
    EXPECT_THAT(Lines(rig.Colour(), 2), ElementsAre("06", "04", "01", "##", "03", "00", "10", "02",
                                                    "", "12", "01", "00", "00", "", "00"));
}

TEST(KeyboardDisplaysTest, EventLinesForGainsLossesAndNotices) {
    CDisplayRig rig;
    auto header = [&](int page) { return TextAt(rig.Colour(), page, 1); };
    rig.displays.ShowEventLine(true, u"Bravost Escarpment");
    EXPECT_EQ(Lines(rig.Mono(), 0)[1], "+ Bravost Escarpment");
    for (int page : {0, 3}) {
        EXPECT_EQ(ToUtf8(header(page).text), "+ Bravost Escarpment");
        EXPECT_EQ(header(page).background, LcdRgb(0, 255, 0));
        EXPECT_EQ(header(page).colour, LcdRgb(0, 0, 0));
    }
    rig.displays.ShowEventLine(false, u"Garrison");
    EXPECT_EQ(Lines(rig.Mono(), 0)[1], "- Garrison");
    EXPECT_EQ(header(0).background, LcdRgb(255, 0, 0));
    EXPECT_EQ(ToUtf8(header(3).text), "- Garrison");
    // A blank notice leaves the events page's header at the last loss.
    rig.displays.BlankEventLine();
    EXPECT_EQ(Lines(rig.Mono(), 0)[1], " ");
    EXPECT_EQ(ToUtf8(header(0).text), "- Garrison");
    EXPECT_EQ(header(0).background, LcdRgb(255, 0, 0));
    EXPECT_EQ(ToUtf8(header(3).text), " ");
    EXPECT_EQ(header(3).background, LcdRgb(255, 255, 0));
}

TEST(KeyboardDisplaysTest, TimerListOfThreeEntriesLeavesTheRestEmptyAndWhite) {
    CDisplayRig rig;
    rig.displays.SetTimerList(
        {{u"04:59 - Bay [AB]", 1}, {u"03:10 - Hills ", -2}, {u"00:12 - Vale ", 3}});
    EXPECT_THAT(Lines(rig.Mono(), 0), ElementsAre("All Maps", " ", "04:59 - Bay [AB]",
                                                  "03:10 - Hills *", "00:12 - Vale ", ""));
    const LcdColour expected[] = {LcdRgb(8, 255, 8), LcdRgb(0, 52, 192), LcdRgb(255, 64, 64)};
    for (int line = 0; line < 11; ++line) {
        const CLcdTextControl& text = TextAt(rig.Colour(), 0, 2 + line);
        EXPECT_EQ(text.colour, line < 3 ? expected[line] : LcdRgb(255, 255, 255)) << line;
        EXPECT_EQ(text.text.empty(), line >= 3) << line;
    }
    // Twelve entries: the twelfth is not shown.
    std::vector<CDisplayTimerEntry> many(12, {u"x", 1});
    many[11].text = u"twelfth";
    rig.displays.SetTimerList(many);
    EXPECT_EQ(ToUtf8(TextAt(rig.Colour(), 0, 12).text), "x");
}

TEST(KeyboardDisplaysTest, TimerColoursByTeamCode) {
    const std::pair<int, LcdColour> cases[] = {
        {1, LcdRgb(8, 255, 8)},     {2, LcdRgb(64, 128, 255)},  {3, LcdRgb(255, 64, 64)},
        {-1, LcdRgb(0, 128, 0)},    {-2, LcdRgb(0, 52, 192)},   {-3, LcdRgb(164, 0, 0)},
        {0, LcdRgb(255, 255, 255)}, {4, LcdRgb(255, 255, 255)}, {-4, LcdRgb(255, 255, 255)}};
    for (const auto& [code, colour] : cases) {
        EXPECT_EQ(CKeyboardDisplays::TimerColour(code), colour) << code;
    }
}

TEST(KeyboardDisplaysTest, CaptionNamesTheMapInTheLanguageAndRedrawsTheMap) {
    struct {
        int language;
        std::vector<std::string> titles; // zoom 0..4, then 9
    } const cases[] = {
        {0, {"All Maps", "Green BL", "Blue BL", "Red BL", "EBG", "All Maps"}},
        {1, {"TousCar.", "Vert TF", "Bleu TF", "Rouge TF", "CdBE", "TousCar."}},
        {2, {"AlleKar.", "Grün GL", "Blau GL", "Rot GL", "ESF", "AlleKar."}},
        {3, {"TodosMa.", "Verde TF", "Azul TF", "Rojo TF", "CdBE", "TodosMa."}},
    };
    for (const auto& c : cases) {
        CDisplayRig rig(true, true, c.language);
        const int zooms[] = {0, 1, 2, 3, 4, 9};
        for (int i = 0; i < 6; ++i) {
            rig.displays.ShowCaption(zooms[i]);
            const std::string& title = c.titles[static_cast<std::size_t>(i)];
            EXPECT_EQ(Lines(rig.Mono(), 0)[0], title);
            EXPECT_EQ(Lines(rig.Mono(), 1)[0], title);
            EXPECT_EQ(Lines(rig.Colour(), 0)[0], title);
            EXPECT_EQ(Lines(rig.Colour(), 1)[0], title);
            EXPECT_EQ(Lines(rig.Colour(), 3)[0], title);
        }
        EXPECT_EQ(rig.owner.renders, 6);
    }
}

TEST(KeyboardDisplaysTest, MapPageTakesTheScaledCanvasAndKeepsItWhenTheCanvasIsUnusable) {
    CDisplayRig rig;
    const CLcdScreen& colour = rig.Colour();
    const CLcdHandle map{3, 2};
    const LcdPicture overview = colour.Picture(map)->picture;
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->Width(), 320);
    EXPECT_EQ(overview->Height(), 223);
    std::vector<std::uint32_t> canvas(1536 * 1024, 0xFF00AA00u);
    rig.displays.RefreshColourMapPage({canvas.data(), 1536, 1024, 1536});
    const LcdPicture scaled = colour.Picture(map)->picture;
    ASSERT_NE(scaled, overview);
    EXPECT_EQ(scaled->Pixel(0, 0), 0x00AA00u);
    EXPECT_EQ(scaled->Pixel(319, 222), 0x00AA00u);
    rig.displays.RefreshColourMapPage({nullptr, 0, 0, 0});
    rig.displays.RefreshColourMapPage({canvas.data(), 100, 50, 1536});
    EXPECT_EQ(colour.Picture(map)->picture, scaled);
}

} // namespace
} // namespace velmora::test
