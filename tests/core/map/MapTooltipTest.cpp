/*
 * Tests the objective tooltip. Target finds which objective's square holds a canvas point.
 * ValuesOf turns an objective and the current time into eight display texts. Escape makes a text
 * fit for markup, and Markup splices the escaped values into a fixed two-column grid. The fixture
 * fills an ObjectiveTable by id. Expected builds the full markup string around the eight values,
 * so one comparison checks the layout and the escaping together.
 */
#include "core/map/MapTooltip.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Fixed clock for every call to ValuesOf, so each span is exact; each "since" below is set
// relative to it.
constexpr TimeSec kNow = 1'400'000'000;

// The table as it reads with eight values, copied from the design of the
// tooltip; the values are put in by hand, escaped.
std::u16string Expected(const std::u16string& kName, const std::u16string& kGuild,
                        const std::u16string& kTag, const std::u16string& kChanges,
                        const std::u16string& kLast, const std::u16string& kGreen,
                        const std::u16string& kBlue, const std::u16string& kRed) {
    // clang-format off
    return std::u16string(
        u"<Border BorderThickness='1' BorderBrush='#808080'><Grid><Grid.ColumnDefinitions><ColumnD"
        u"efinition Width='Auto'/><ColumnDefinition Width='Auto'/></Grid.ColumnDefinitions><Grid.R"
        u"owDefinitions><RowDefinition/><RowDefinition/><RowDefinition/><RowDefinition/><RowDefini"
        u"tion/><RowDefinition/><RowDefinition/><RowDefinition/></Grid.RowDefinitions><Border Padd"
        u"ing='3' Grid.Column='0' Grid.Row='0' BorderThickness='1' Background='#e0e0e0' BorderBrus"
        u"h='#808080'><TextBlock Text='Name'/></Border><Border Padding='3' Grid.Column='0' Grid.Ro"
        u"w='1' BorderThickness='1' Background='#e0e0e0' BorderBrush='#808080'><TextBlock Text='Gu"
        u"ild'/></Border><Border Padding='3' Grid.Column='0' Grid.Row='2' BorderThickness='1' Back"
        u"ground='#e0e0e0' BorderBrush='#808080'><TextBlock Text='Tag'/></Border><Border Padding='"
        u"3' Grid.Column='0' Grid.Row='3' BorderThickness='1' Background='#e0e0e0' BorderBrush='#8"
        u"08080'><TextBlock Text='Changes'/></Border><Border Padding='3' Grid.Column='0' Grid.Row="
        u"'4' BorderThickness='1' Background='#e0e0e0' BorderBrush='#808080'><TextBlock Text='Last"
        u" Change'/></Border><Border Padding='3' Grid.Column='0' Grid.Row='5' BorderThickness='1' "
        u"Background='#33ee33' BorderBrush='#808080'><TextBlock Text='Green'/></Border><Border Pad"
        u"ding='3' Grid.Column='0' Grid.Row='6' BorderThickness='1' Background='#7777ee' BorderBru"
        u"sh='#808080'><TextBlock Text='Blue'/></Border><Border Padding='3' Grid.Column='0' Grid.R"
        u"ow='7' BorderThickness='1' Background='#ee7777' BorderBrush='#808080'><TextBlock Text='R"
        u"ed'/></Border><Border Padding='3' Grid.Column='1' Grid.Row='0' BorderThickness='1' Backg"
        u"round='White'   BorderBrush='#808080'><TextBlock>") +
    kName +
    std::u16string(
        u"</TextBlock></Border><Border Padding='3' Grid.Column='1' Grid.Row='1' BorderThickness='1"
        u"' Background='White'   BorderBrush='#808080'><TextBlock>") +
    kGuild +
    std::u16string(
        u"</TextBlock></Border><Border Padding='3' Grid.Column='1' Grid.Row='2' BorderThickness='1"
        u"' Background='White'   BorderBrush='#808080'><TextBlock>") +
    kTag +
    std::u16string(
        u"</TextBlock></Border><Border Padding='3' Grid.Column='1' Grid.Row='3' BorderThickness='1"
        u"' Background='White'   BorderBrush='#808080'><TextBlock>") +
    kChanges +
    std::u16string(
        u"</TextBlock></Border><Border Padding='3' Grid.Column='1' Grid.Row='4' BorderThickness='1"
        u"' Background='White'   BorderBrush='#808080'><TextBlock>") +
    kLast +
    std::u16string(
        u"</TextBlock></Border><Border Padding='3' Grid.Column='1' Grid.Row='5' BorderThickness='1"
        u"' Background='White'   BorderBrush='#808080'><TextBlock>") +
    kGreen +
    std::u16string(
        u"</TextBlock></Border><Border Padding='3' Grid.Column='1' Grid.Row='6' BorderThickness='1"
        u"' Background='White'   BorderBrush='#808080'><TextBlock>") +
    kBlue +
    std::u16string(
        u"</TextBlock></Border><Border Padding='3' Grid.Column='1' Grid.Row='7' BorderThickness='1"
        u"' Background='White'   BorderBrush='#808080'><TextBlock>") +
    kRed +
    std::u16string(
        u"</TextBlock></Border></Grid></Border>");
    // clang-format on
}

class MapTooltipTest : public ::testing::Test {
protected:
    // Writes id and position into the slot indexed by id. Slots never placed keep their default
    // values, which Target must not treat as objectives on the map.
    void Place(int id, int x, int y) {
        objectives_[static_cast<std::size_t>(id)].id = id;
        objectives_[static_cast<std::size_t>(id)].x = x;
        objectives_[static_cast<std::size_t>(id)].y = y;
    }
    // Indexed by objective id; the tests rely on slot n describing objective n.
    ObjectiveTable objectives_;
};

TEST_F(MapTooltipTest, TheLowestIdWhoseSquareHoldsThePointAtEdgesAndOverlaps) {
    // 3's square: x 84..115, y 84..115; 9's: x 104..135, y 94..125.
    Place(9, 120, 110);
    // 9 is placed before 3, so the overlap at (110, 110) shows that the lower id wins, not the
    // first one placed. The square spans x-16 to x+15 and y-16 to y+15: 100 gives 84..115.
    Place(3, 100, 100);
    // Far from the others: 684 = 700 - 16 is still inside its square, while 716 = 700 + 16 is one
    // past the edge.
    Place(40, 700, 500);
    struct Case {
        CCanvasPoint point;
        int id;
    };
    // Each point sits on or just past an edge. -1 means no objective's square holds the point.
    // (116, 100) misses 3 by one pixel but lies in 9's square, x 104..135 and y 94..125.
    const Case cases[] = {
        {{84, 84}, 3},
        {{115, 115}, 3},
        {{83, 100}, -1},
        {{100, 83}, -1},
        {{110, 110}, 3},
        {{116, 100}, 9},
        {{116, 115}, 9},
        {{135, 125}, 9},
        {{136, 125}, -1},
        {{120, 126}, -1},
        {{700, 500}, 40},
        {{684, 484}, 40},
        {{716, 500}, -1},
        {{700, 516}, -1},
        // Slots without a place are not on the map.
        {{0, 0}, -1},
        {{10, 10}, -1},
    };
    // The point is streamed with each failure so a broken case can be told apart.
    for (const Case& c : cases) {
        EXPECT_EQ(CMapTooltip::Target(objectives_, c.point), c.id)
            << c.point.x << ", " << c.point.y;
    }
}

// guildId is set, so the claim counts and both guild name and tag are shown. Markup escapes the
// name's markup characters and the tag's quote and apostrophe; ValuesOf leaves them raw.
TEST_F(MapTooltipTest, TheTableHoldsTheEightValuesEscaped) {
    CWvWObjective objective;
    objective.name = u"Overlook";
    objective.guildId = u"4711-BEEF";
    objective.guildName = u"<b>Fire & Ice</b>";
    objective.guildTag = u"F'I\"";
    objective.captureCount = 3;
    objective.since = kNow - 3725; // 1:02:05
    // With holder 1 the span since the last change, 3725 s, is added to heldGreen: 86405 + 3725 =
    // 90130 s, which is 1 day 01:02:10. Blue shows only its stored 59 s, and red stays at zero.
    objective.holder = 1;
    objective.owner = 1;
    objective.heldGreen = 86405; // plus the running 3725 s: 1 day 1:02:10
    objective.heldBlue = 59;
    // ValuesOf yields the eight texts in the order name, guild, tag, changes, last change, green,
    // blue, red. Markup fills the right column in the same order.
    const CMapTooltip::Values values = CMapTooltip::ValuesOf(objective, kNow);
    EXPECT_EQ(CMapTooltip::Markup(values),
              Expected(u"Overlook", u"&lt;b&gt;Fire &amp; Ice&lt;/b&gt;", u"F&apos;I&quot;", u"3",
                       u"0 Day(s) 01:02:05", u"1 Day(s) 01:02:10", u"0 Day(s) 00:00:59",
                       u"0 Day(s) 00:00:00"));
}

// No guildId, so guild and tag come out empty even though a tag is set. captureCount defaults to
// 0. The span is 90061 = 86400 + 3661 s, so 1 day 01:01:01.
TEST_F(MapTooltipTest, AnObjectiveNeverHeldShowsNoGuildAndThreeZeroSpans) {
    CWvWObjective objective;
    objective.name = u"Hero's Lodge";
    objective.since = kNow - 90061; // 1 day 1:01:01
    // A leftover tag without a claim is not shown.
    objective.guildTag = u"OLD";
    // Values compares as a whole, so the texts here are checked unescaped: the apostrophe stays as
    // it is.
    const CMapTooltip::Values values = CMapTooltip::ValuesOf(objective, kNow);
    EXPECT_EQ(values, (CMapTooltip::Values{u"Hero's Lodge", u"", u"", u"0", u"1 Day(s) 01:01:01",
                                           u"0 Day(s) 00:00:00", u"0 Day(s) 00:00:00",
                                           u"0 Day(s) 00:00:00"}));
    // A change time ahead of the clock counts as just now.
    objective.since = kNow + 50;
    // Index 4 is the last-change text; a span that would be negative is clamped to zero.
    EXPECT_EQ(CMapTooltip::ValuesOf(objective, kNow)[4], u"0 Day(s) 00:00:00");
}

// The five markup characters become entities, and an existing entity is escaped again. Control
// characters and NUL are dropped, and a valid surrogate pair is kept. A lone high or lone low
// surrogate becomes U+FFFD, and U+FFFE and U+FFFF are dropped.
TEST_F(MapTooltipTest, EscapingLeavesNothingThatCouldBreakTheMarkup) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"plain", u"plain"},
        {u"a<b>c&d'e\"f", u"a&lt;b&gt;c&amp;d&apos;e&quot;f"},
        {u"&amp;", u"&amp;amp;"},
        {std::u16string(u"tab\tnew\nline\x01") + u'\0', u"tabnewline"},
        {u"\xD83D\xDE00 ok", u"\xD83D\xDE00 ok"},
        {u"lone \xD83D!", u"lone \xFFFD!"},
        {u"\xDE00 first", u"\xFFFD first"},
        {u"\xFFFE\xFFFF", u""},
    };
    // The NUL case is appended as a char16_t because a string built from the literal would stop at
    // the NUL.
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(CMapTooltip::Escape(text), escaped);
    }
    // Overlong guild texts from the web are cut.
    CWvWObjective objective;
    // Without a guildId the guild name would be left out and the length cut could not be seen.
    objective.guildId = u"x";
    objective.guildName = std::u16string(5000, u'W');
    // The cut happens in ValuesOf, before escaping, so the raw 5000 characters come out exactly
    // kMaxValueLength long.
    EXPECT_EQ(CMapTooltip::ValuesOf(objective, kNow)[1].size(), CMapTooltip::kMaxValueLength);
}

} // namespace
} // namespace velmora
