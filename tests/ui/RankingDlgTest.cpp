/*
 * Tests the rankings window, its list control and the command that fetches ratings or match
 * standings and then opens the window. Helpers build a slot table of worlds and read back a list's
 * column texts and slot numbers. The fake fetcher answers with a fixed status and document, and
 * the icon callback records each status icon the command reports. The command's download finishes
 * later on another thread, so tests run the event loop until the window appears or the icons
 * arrive. Closing the window makes the command drop it, and a later Refresh then fetches nothing.
 */
#include "UiTestApp.h"
#include "support/FakeFetcher.h"

#include "core/rankings/RankingRows.h"
#include "ui/rankings/RankingDlg.h"
#include "ui/rankings/RankingListCtrl.h"
#include "ui/rankings/RankingsCommand.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

CWorldRating World(int id, const char16_t* name, int oldRank, int newRank, double oldRating,
                   double newRating, double evolution) {
    // The braces fill the record's fields in this order: id, name, old and new rank, old and new
    // rating, and evolution.
    return {id, name, oldRank, newRank, oldRating, newRating, evolution};
}

// Two worlds of each region, mixed, with an empty slot between them.
RatingSlots MixedSlots() {
    // Slots are filled by index, so slot 2 stays empty and the lists must skip it.
    RatingSlots records;
    records[0] = World(2104, u"Vizunah Square [FR]", 1, 1, 1981.7072, 1995.7396, 14.0324);
    records[1] = World(1001, u"Anvil Rock", 3, 5, 987.25, 975.1068, -3.25);
    // The markup and ampersand in this name show that the list cell keeps the text exactly as
    // given.
    records[3] = World(1019, u"<b>Blackgate</b> & co", 1, 1, 2208.5315, 2158.3811, 0.0);
    records[4] = World(2011, u"Vabbi", 27, 26, 544.2875, 587.1146, 12.5);
    return records;
}

QToolButton* Button(const CRankingDlg& dialog, int id) {
    // Control looks a widget up by its numeric id; qobject_cast yields null if that widget is not
    // a tool button.
    return qobject_cast<QToolButton*>(dialog.Control(id));
}

std::vector<QString> Column(const CRankingListCtrl& list, int column) {
    std::vector<QString> texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        texts.push_back(list.topLevelItem(i)->text(column));
    }
    return texts;
}

std::vector<int> Slots(const CRankingListCtrl& list) {
    std::vector<int> records;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        // RowSlot reads the slot index kept on each row, so tests can check the order of rows
        // without relying on their text.
        records.push_back(CRankingListCtrl::RowSlot(list.topLevelItem(i)));
    }
    return records;
}

QMessageBox* OpenMessageBox(const QWidget& parent) {
    // findChildren searches the whole widget tree; only a visible box counts, so a closed box is
    // ignored.
    for (auto* box : parent.findChildren<QMessageBox*>()) {
        if (box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

class RankingDlgTest : public test::CUiTest {};

TEST_F(RankingDlgTest, WindowStartsEmptyWithItsControls) {
    CRankingDlg dialog(MixedSlots(), "http://ratings.example:8080/week");
    EXPECT_EQ(dialog.windowTitle(), "WvW Rankings");
    // The list stays empty until a region button is clicked.
    EXPECT_EQ(dialog.List()->topLevelItemCount(), 0);
    const QStringList headings = {"World",      "# Old",      "# New",    "Trend",
                                  "Old Rating", "New Rating", "Evolution"};
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(dialog.List()->headerItem()->text(column), headings[column]);
    }
    EXPECT_FALSE(Button(dialog, 1093)->icon().isNull());
    EXPECT_FALSE(Button(dialog, 1094)->icon().isNull());
    EXPECT_TRUE(dialog.Control(CRankingDlg::kCancelId)->isHidden());
    auto* link = qobject_cast<QLabel*>(dialog.Control(1134));
    ASSERT_NE(link, nullptr);
    // The link shows only the host part of the address, while the full address is the link target.
    EXPECT_EQ(link->text(), "<a href=\"http://ratings.example:8080/week\">ratings.example</a>");
}

TEST_F(RankingDlgTest, FlagButtonsListTheirRegionInSlotOrder) {
    CRankingDlg dialog(MixedSlots(), "http://ratings.example");
    const CRankingListCtrl& list = *dialog.List();

    // Button 1093 lists slots 1 and 3, which hold worlds 1001 and 1019, in slot order.
    Button(dialog, 1093)->click();
    EXPECT_THAT(Slots(list), ElementsAre(1, 3));
    EXPECT_THAT(Column(list, 0), ElementsAre("Anvil Rock", "<b>Blackgate</b> & co"));
    const QTreeWidgetItem* anvil = list.topLevelItem(0);
    // Ranks 3 and 5 are padded to two digits, and the trend is old minus new, 3 - 5 = -2. Ratings
    // have four decimals and are padded with spaces to nine characters. Evolution -3.25 becomes
    // "-003.2500": the sign takes one of the nine places.
    const std::vector<QString> expected = {"Anvil Rock", "03",        "05",       "-2",
                                           " 987.2500",  " 975.1068", "-003.2500"};
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(anvil->text(column), expected[static_cast<std::size_t>(column)]) << column;
    }
    // A negative trend picks the rank-down image and a negative evolution picks the rating-down
    // image.
    EXPECT_EQ(CRankingListCtrl::CellImage(anvil, 3), CRankingRows::kRankDownImage);
    EXPECT_EQ(CRankingListCtrl::CellImage(anvil, 6), CRankingRows::kRatingDownImage);
    EXPECT_FALSE(anvil->icon(3).isNull());
    const QTreeWidgetItem* blackgate = list.topLevelItem(1);
    EXPECT_EQ(CRankingListCtrl::CellImage(blackgate, 3), CRankingRows::kRankSameImage);
    EXPECT_EQ(CRankingListCtrl::CellImage(blackgate, 6), CRankingRows::kRatingSameImage);
    // An evolution of 0.0 is zero-padded to nine characters and picks the "same" images.
    EXPECT_EQ(blackgate->text(6), "0000.0000");
    EXPECT_EQ(OpenMessageBox(dialog), nullptr);

    Button(dialog, 1094)->click();
    EXPECT_THAT(Slots(list), ElementsAre(0, 4));
    // Trends are 1 - 1 = 0 for slot 0 and 27 - 26 = 1 for slot 4.
    EXPECT_THAT(Column(list, 3), ElementsAre("0", "1"));
    EXPECT_EQ(CRankingListCtrl::CellImage(list.topLevelItem(1), 3), CRankingRows::kRankUpImage);
    EXPECT_EQ(CRankingListCtrl::CellImage(list.topLevelItem(1), 6), CRankingRows::kRatingUpImage);
    EXPECT_EQ(list.topLevelItem(1)->text(6), "0012.5000");
}

// The first click on a column sorts ascending, the second reverses; the
// direction stays with the list when the other region is shown.
TEST_F(RankingDlgTest, HeaderSortsByTextAndTheDirectionCarriesOver) {
    CRankingDlg dialog(MixedSlots(), "http://ratings.example");
    CRankingListCtrl& list = *dialog.List();
    Button(dialog, 1093)->click();
    emit list.header()->sectionClicked(4);
    // Sorting compares the cell text; the leading space of " 987.2500" sorts before any digit, so
    // the text order matches the numeric order here.
    EXPECT_THAT(Column(list, 4), ElementsAre(" 987.2500", "2208.5315"));
    emit list.header()->sectionClicked(4);
    EXPECT_THAT(Column(list, 4), ElementsAre("2208.5315", " 987.2500"));
    // The second click on the same column reverses the order to descending.
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);

    Button(dialog, 1094)->click();
    EXPECT_THAT(Slots(list), ElementsAre(0, 4)); // a new list starts in slot order
    emit list.header()->sectionClicked(0);       // another column: still descending
    // Still descending after the region change: "Vizunah" sorts after "Vabbi" because 'i' comes
    // after 'a'.
    EXPECT_THAT(Column(list, 0), ElementsAre("Vizunah Square [FR]", "Vabbi"));
    emit list.header()->sectionClicked(0);
    EXPECT_THAT(Column(list, 0), ElementsAre("Vabbi", "Vizunah Square [FR]"));
}

TEST_F(RankingDlgTest, RegionWithoutWorldsSaysRankingsAreUnavailable) {
    RatingSlots records;
    // Only slot 7 is filled, with world 2202, which belongs to the region of button 1094.
    records[7] = World(2202, u"Riverside [DE]", 4, 4, 1500, 1500, 0);
    CRankingDlg dialog(records, "http://ratings.example");
    dialog.show();
    Button(dialog, 1094)->click();
    // The region that has a world opens no warning box.
    EXPECT_EQ(OpenMessageBox(dialog), nullptr);
    Button(dialog, 1093)->click();
    // The other region has no worlds, so its list ends up empty and a warning box opens instead.
    EXPECT_EQ(dialog.List()->topLevelItemCount(), 0);
    QMessageBox* box = OpenMessageBox(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Rankings currently unavailable !");
    EXPECT_EQ(box->windowTitle(), "Rankings Status");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    // Accepting closes the box so that it does not stay open after the test.
    box->accept();
}

// A service address that is no web address is shown, never made a link.
TEST_F(RankingDlgTest, OddServiceAddressIsPlainText) {
    CRankingDlg dialog(RatingSlots{}, "javascript:alert('<x>')");
    auto* link = qobject_cast<QLabel*>(dialog.Control(1134));
    // The text is HTML-escaped, so the angle brackets appear as entities and the address is not
    // made a link.
    EXPECT_EQ(link->text(), "javascript:alert('&lt;x&gt;')");
}

std::u16string OneWorldDocument() {
    // One world in the "na" block, with start and current ranks and ratings; the evolution of
    // -11.75 ends up in the last list column.
    return u"{\"retrieve_time\":\"2014-06-01 12:00:00 GMT\",\"results\":1,\"na\":{\"ratings\":"
           u"{\"1001\":{\"world_id\":1001,\"world_name\":\"Anvil Rock\",\"data\":{"
           u"\"start_rank\":3,\"current_rank\":5,\"start_rating\":987.25,"
           u"\"start_deviation\":1,\"current_deviation\":2,\"volatility\":3,"
           u"\"current_rating\":975.5,\"evolution\":-11.75}}}}}";
}

TEST_F(RankingDlgTest, CommandShowsWorkingThenDoneAndOpensTheWindow) {
    QWidget dashboard;
    test::CFakeFetcher fetcher(200, OneWorldDocument());
    std::vector<int> icons;
    CRankingsCommand command(
        &fetcher, [&](int icon) { icons.push_back(icon); }, &dashboard);
    // Run returns at once after reporting icon 132; the window only appears once events have been
    // processed.
    ASSERT_TRUE(command.Run("http://ratings.example/api/ratings.json", "http://ratings.example"));
    EXPECT_THAT(icons, ElementsAre(132));
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return command.Window() != nullptr; }));
    // Icon 133 follows once the download has been parsed and the window has opened.
    EXPECT_THAT(icons, ElementsAre(132, 133));
    EXPECT_THAT(fetcher.Urls(), ElementsAre("http://ratings.example/api/ratings.json"));
    CRankingDlg* window = command.Window();
    EXPECT_TRUE(window->isVisible());
    // The window is not modal and is parented to the dashboard passed to the command.
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->parentWidget(), &dashboard);
    // It opens on the home region: North America unless told otherwise.
    EXPECT_EQ(window->ShownRegion(), ERegion::NorthAmerica);
    EXPECT_EQ(window->List()->topLevelItemCount(), 1);
    Button(*window, 1093)->click();
    // Column 6 is the evolution column: -11.75 is shown as "-011.7500".
    EXPECT_THAT(Column(*window->List(), 7 - 1), ElementsAre("-011.7500"));
    // The command keeps the parsed table, with world 1001 in slot 0.
    EXPECT_EQ(command.Table().Slots()[0].worldId, 1001);
    window->accept();
    // Accepting the window makes the command drop its pointer, but only after pending events have
    // run.
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return command.Window() == nullptr; }));
}

TEST_F(RankingDlgTest, FailedDownloadShowsFailedAndOpensNothing) {
    QWidget dashboard;
    // Each of these statuses counts as a failure, even though the body is a valid document.
    for (const int result : {503, 404, 0, -1}) {
        test::CFakeFetcher fetcher(result, OneWorldDocument());
        std::vector<int> icons;
        CRankingsCommand command(
            &fetcher, [&](int icon) { icons.push_back(icon); }, &dashboard);
        ASSERT_TRUE(command.Run("http://ratings.example/api/ratings.json", ""));
        // The failure is reported only after the download, so the test waits for the second icon.
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return icons.size() == 2; })) << result;
        EXPECT_THAT(icons, ElementsAre(132, 138)) << result;
        EXPECT_EQ(command.Window(), nullptr);
        // A failed download leaves the table empty: slot 0 holds no world.
        EXPECT_TRUE(command.Table().Slots()[0].IsEmpty());
    }
    std::vector<int> icons;
    CRankingsCommand withoutFetcher(
        nullptr, [&](int icon) { icons.push_back(icon); }, &dashboard);
    // With no fetcher, Run still returns true and reports both icons before it returns, so no wait
    // is needed.
    EXPECT_TRUE(withoutFetcher.Run("http://ratings.example/api/ratings.json", ""));
    EXPECT_THAT(icons, ElementsAre(132, 138));
    EXPECT_THAT(dashboard.findChildren<CRankingDlg*>(), IsEmpty());
}

// The ratings are asked for with their own size limit, and a download the
// service holds open is cancelled when the command goes with its window.
TEST_F(RankingDlgTest, AHeldDownloadIsCancelledWhenTheCommandGoes) {
    QWidget dashboard;
    test::CFakeFetcher fetcher(200, OneWorldDocument());
    // Hold keeps the fetch blocked until Release is called.
    fetcher.Hold();
    std::vector<int> icons;
    auto command = std::make_unique<CRankingsCommand>(
        &fetcher, [&](int icon) { icons.push_back(icon); }, &dashboard);
    ASSERT_TRUE(command->Run("http://ratings.example/api/ratings.json", ""));
    // Waiting for the fetch to start makes the reset happen while the download is in progress.
    ASSERT_TRUE(fetcher.WaitForStarted(1));
    command.reset(); // returns only once the pool thread has let go of the fetcher
    fetcher.Release();
    // The fetch was asked for with the ratings size limit.
    EXPECT_THAT(fetcher.Limits(), ElementsAre(doclimit::kRatings));
    // A cancelled download reports neither the done icon nor the failed icon.
    EXPECT_THAT(icons, ElementsAre(132));
}

// Two matches: Europe tier 1 (places green, blue, red) and North America
// tier 2 with a legacy world on red.
const std::u16string kTwoMatches =
    uR"([{"id":"2-1","worlds":{"red":2014,"blue":2006,"green":2007},)"
    uR"("all_worlds":{"red":[12014,2014],"blue":[12006],"green":[12007]},)"
    uR"("victory_points":{"red":10,"blue":20,"green":30},"scores":{"red":1,"blue":2,"green":3},)"
    uR"("kills":{"red":4,"blue":5,"green":6},"deaths":{"red":7,"blue":8,"green":9}},)"
    uR"({"id":"1-2","worlds":{"red":1008,"blue":1001,"green":1002},)"
    uR"("all_worlds":{"red":[1008],"blue":[11001],"green":[11002]},)"
    uR"("victory_points":{"red":5,"blue":5,"green":1},"scores":{"red":9,"blue":8,"green":7},)"
    uR"("kills":{"red":0,"blue":0,"green":0},"deaths":{"red":0,"blue":0,"green":0}}])";

TEST_F(RankingDlgTest, StandingsOfTheCurrentServiceByRegionAndTier) {
    QWidget dashboard;
    test::CFakeFetcher fetcher(200, kTwoMatches);
    std::vector<int> icons;
    CRankingsCommand command(
        &fetcher, [&](int icon) { icons.push_back(icon); }, &dashboard);
    // Only team 12007 has a name; an empty name makes the list show the team's numeric id.
    const auto name = [](int id) -> std::u16string { return id == 12007 ? u"Green Team" : u""; };
    ASSERT_TRUE(command.RunStandings("http://api.example/v2/wvw/matches?ids=all",
                                     "http://api.example", name));
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return command.Window() != nullptr; }));
    EXPECT_THAT(icons, ElementsAre(132, 133));
    EXPECT_THAT(fetcher.Urls(), ElementsAre("http://api.example/v2/wvw/matches?ids=all"));
    // Standings use the size limit for the v2 all-matches document.
    EXPECT_THAT(fetcher.Limits(), ElementsAre(doclimit::kV2AllMatches));
    CRankingDlg* window = command.Window();
    EXPECT_EQ(window->windowTitle(), "WvW Rankings");
    const QTreeWidgetItem* header = window->List()->headerItem();
    // Standings replace the ranking headings with team, place, victory points and deaths.
    EXPECT_EQ(header->text(0), "Team");
    EXPECT_EQ(header->text(2), "Place");
    EXPECT_EQ(header->text(3), "Victory Points");
    EXPECT_EQ(header->text(6), "Deaths");

    Button(*window, 1094)->click();
    // Match "2-1" ranks teams by victory points, green 30, blue 20 and red 10. Each team is named
    // after the first id in its all_worlds list: 12007 by name, then 12006 and 12014.
    EXPECT_THAT(Column(*window->List(), 0), ElementsAre("Green Team", "12006", "12014"));
    EXPECT_THAT(Column(*window->List(), 2), ElementsAre(" 1", " 2", " 3"));
    // Column 4 holds the scores 3, 2 and 1, right-aligned to eight characters.
    EXPECT_THAT(Column(*window->List(), 4), ElementsAre("       3", "       2", "       1"));
    // The first place gets the rank-up image and the last place gets the rank-down image.
    EXPECT_EQ(CRankingListCtrl::CellImage(window->List()->topLevelItem(0), 2),
              CRankingRows::kRankUpImage);
    EXPECT_EQ(CRankingListCtrl::CellImage(window->List()->topLevelItem(2), 2),
              CRankingRows::kRankDownImage);
    Button(*window, 1093)->click();
    // Red and blue share the victory points; red has the better score.
    EXPECT_THAT(Column(*window->List(), 0), ElementsAre("1008", "11001", "11002"));
    // Column 1 holds the tier, 2 for match "1-2".
    EXPECT_THAT(Column(*window->List(), 1), ElementsAre(" 2", " 2", " 2"));
    // Calling the slot directly acts like a header click. The first click sorts ascending as text,
    // so "1008" comes before "11001".
    window->List()->OnHeaderClicked(0);
    EXPECT_THAT(Column(*window->List(), 0), ElementsAre("1008", "11001", "11002"));
    window->List()->OnHeaderClicked(0);
    EXPECT_THAT(Column(*window->List(), 0), ElementsAre("11002", "11001", "1008"));
    window->accept();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return command.Window() == nullptr; }));

    // A page that is not a match list: the failed icon and no window.
    test::CFakeFetcher busy(200, u"<html>busy</html>");
    icons.clear();
    CRankingsCommand failing(
        &busy, [&](int icon) { icons.push_back(icon); }, &dashboard);
    ASSERT_TRUE(failing.RunStandings("http://api.example/v2/wvw/matches?ids=all", "", name));
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return icons.size() == 2; }));
    EXPECT_THAT(icons, ElementsAre(132, 138));
    EXPECT_EQ(failing.Window(), nullptr);
}

// The standings open on the home's region at once, follow the service every
// minute while open (in the same window, on the region shown) and a click on
// a team names its match.
TEST_F(RankingDlgTest, StandingsOpenOnTheHomeRegionRefreshAndFollowAClick) {
    QWidget dashboard;
    test::CFakeFetcher fetcher(200, kTwoMatches);
    // A null icon callback is accepted.
    CRankingsCommand command(&fetcher, nullptr, &dashboard);
    // World 12006 maps to Europe, so the window opens on that region without a click.
    command.SetHomeRegion(CRankingRows::RegionOf(12006));
    ASSERT_TRUE(command.RunStandings("http://api.example/v2/wvw/matches?ids=all", "", nullptr));
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return command.Window() != nullptr; }));
    CRankingDlg* window = command.Window();
    EXPECT_EQ(window->ShownRegion(), ERegion::Europe);
    EXPECT_THAT(Column(*window->List(), 0), ElementsAre("12007", "12006", "12014"));

    std::vector<std::u16string> followed;
    QObject::connect(&command, &CRankingsCommand::MatchClicked,
                     [&](const std::u16string& id) { followed.push_back(id); });
    // Row 1 is blue, 12006, of match "2-1"; clicking it emits MatchClicked with that match's id.
    emit window->List()->itemClicked(window->List()->topLevelItem(1), 0);
    EXPECT_THAT(followed, ElementsAre(u"2-1"));

    // A minute later green has fallen behind.
    std::u16string later = kTwoMatches;
    // The only "\"green\":30" is in victory_points, and its 10 characters become 15, below blue's
    // 20. The order becomes blue, green, red.
    later.replace(later.find(u"\"green\":30"), 10, u"\"green\":15");
    fetcher.SetDefault({200, later});
    // Refresh fetches again and refills the same window on the region it shows.
    command.Refresh();
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        return Column(*window->List(), 0) == std::vector<QString>{"12006", "12007", "12014"};
    }));
    EXPECT_EQ(command.Window(), window);
    // Exactly one more URL was fetched, for the refresh.
    EXPECT_EQ(fetcher.Urls().size(), 2u);
    window->accept();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return command.Window() == nullptr; }));
    // With the window closed, Refresh fetches nothing.
    command.Refresh();
    EXPECT_EQ(fetcher.Urls().size(), 2u);
}

} // namespace
} // namespace velmora
