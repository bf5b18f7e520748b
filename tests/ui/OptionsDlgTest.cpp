/*
 * Checks that COptionsDlg shows each COptions field in a control found by the object name
 * "ctl<id>". It also checks that the sliders stay inside their ranges and that the home world list
 * is filled from WorldEntry pairs. After accept(), the dialog hands back an edited copy through
 * Result(). Each test calls SetUp with options and a world list before it reads or changes any
 * control. accept() writes the controls back, so a setting that has no control passes through
 * unchanged.
 */
#include "ui/OptionsDlg.h"
#include "UiTestApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Builds count entries with ids 1001, 1002, … and names "World 1", "World 2", …. The u16string
// widens the ASCII bytes of name one char at a time, so MakeWorlds(3) gives ids 1001 to 1003.
std::vector<WorldEntry> MakeWorlds(int count) {
    std::vector<WorldEntry> worlds;
    for (int i = 0; i < count; ++i) {
        const std::string name = "World " + std::to_string(i + 1);
        worlds.emplace_back(1001 + i, std::u16string(name.begin(), name.end()));
    }
    return worlds;
}

class OptionsDlgTest : public test::CUiTest {
protected:
    void SetUp() override { test::EnsureApp(); }
    // Looks a control up by its object name, so id 1065 finds the child "ctl1065"; a name that no
    // child has gives nullptr.
    template <typename T> T* Find(int id) {
        return dialog_.findChild<T*>(QString("ctl%1").arg(id));
    }
    COptionsDlg dialog_{CProductTexts{}};
};

TEST_F(OptionsDlgTest, ShowsEverySettingAndTheVersion) {
    COptions options;
    options.emblemsFolder = u"/e";
    options.guildsFolder = u"/g";
    options.logsFolder = u"/l";
    options.queryTime = 25;
    options.notifyDuration = 7;
    options.logMatch = 1;
    options.useLcd = 0;
    options.notifyRuins = 1;
    options.sound = 2;
    options.language = 3;
    dialog_.SetUp(options, MakeWorlds(3));

    EXPECT_EQ(dialog_.windowTitle(), "Options");
    EXPECT_EQ(Find<QLineEdit>(1058)->text(), "/e");
    EXPECT_EQ(Find<QLineEdit>(1060)->text(), "/g");
    EXPECT_EQ(Find<QLineEdit>(1062)->text(), "/l");
    EXPECT_EQ(Find<QSlider>(1065)->value(), 25);
    EXPECT_EQ(Find<QSlider>(1068)->value(), 7);
    // Each pair is a check box id and the state it is expected to have after SetUp. The id is
    // streamed into a failure message so the failing box is named.
    const std::pair<int, bool> checks[] = {{1070, true}, {1071, false}, {1075, true},
                                           {1078, true}, {1079, true},  {1077, true}};
    for (const auto& [id, checked] : checks) {
        EXPECT_EQ(Find<QCheckBox>(id)->isChecked(), checked) << id;
    }
    EXPECT_TRUE(Find<QRadioButton>(1074)->isChecked());
    // Language 3 is expected to select 1136, the fourth of the radios 1133 to 1136, and each of
    // those four must carry an icon.
    EXPECT_TRUE(Find<QRadioButton>(1136)->isChecked());
    for (int id = 1133; id <= 1136; ++id) {
        EXPECT_FALSE(Find<QRadioButton>(id)->icon().isNull()) << id;
    }
    EXPECT_EQ(dialog_.VersionText(), "Velmora  Ver. 1.7.4");
    // The version label uses plain text, so its text is never read as rich-text markup.
    EXPECT_EQ(Find<QLabel>(1067)->textFormat(), Qt::PlainText);
}

TEST_F(OptionsDlgTest, SlidersKeepTheirRanges) {
    dialog_.SetUp(COptions{}, {});
    auto* interval = Find<QSlider>(1065);
    auto* duration = Find<QSlider>(1068);
    EXPECT_EQ(interval->tickInterval(), 5);
    EXPECT_EQ(duration->tickInterval(), 5);
    // Each case asks for a value at or past an end and expects QSlider to clamp it. The interval
    // keeps 5 to 30 (2 becomes 5, 31 becomes 30) and the duration keeps 1 to 20 (0 becomes 1, 25
    // becomes 20).
    const std::tuple<QSlider*, int, int> cases[] = {
        {interval, 2, 5}, {interval, 31, 30}, {duration, 0, 1}, {duration, 25, 20}};
    for (const auto& [slider, asked, kept] : cases) {
        slider->setValue(asked);
        EXPECT_EQ(slider->value(), kept);
    }
}

TEST_F(OptionsDlgTest, OkHandsBackTheEditedRecordWithTheChosenWorld) {
    COptions options;
    options.homeWorld = 1003;
    options.coloursFolder = u"/colours";
    dialog_.SetUp(options, MakeWorlds(51));
    EXPECT_EQ(Find<QComboBox>(1066)->count(), 51);
    // Home world 1003 is the third id counting from 1001, so index 2 is selected.
    EXPECT_EQ(Find<QComboBox>(1066)->currentIndex(), 2);

    // Index 9 is the tenth world, id 1010 named "World 10", which Result must return as homeWorld
    // and homeWorldName.
    Find<QComboBox>(1066)->setCurrentIndex(9);
    Find<QSlider>(1065)->setValue(30);
    // Checking radio 1074 must come back as sound 2, and unchecking 1079 as checkUpdates 0.
    Find<QRadioButton>(1074)->setChecked(true);
    Find<QCheckBox>(1079)->setChecked(false);
    Find<QLineEdit>(1062)->setText("/my/logs");
    dialog_.accept();

    const COptions& result = dialog_.Result();
    EXPECT_EQ(result.homeWorld, 1010);
    EXPECT_EQ(result.homeWorldName, u"World 10");
    EXPECT_EQ(result.queryTime, 30);
    EXPECT_EQ(result.sound, 2);
    EXPECT_EQ(result.checkUpdates, 0);
    EXPECT_EQ(result.logsFolder, u"/my/logs");
    EXPECT_EQ(result.coloursFolder, u"/colours"); // no control: kept as given
}

TEST_F(OptionsDlgTest, HomeWorldMissingFromTheListOrAnEmptyList) {
    COptions options;
    options.homeWorld = 4242;
    dialog_.SetUp(options, MakeWorlds(4));
    // An id that is not in the list selects the first entry, so accept returns 1001 instead of
    // 4242.
    EXPECT_EQ(Find<QComboBox>(1066)->currentIndex(), 0);
    dialog_.accept();
    EXPECT_EQ(dialog_.Result().homeWorld, 1001);

    COptionsDlg empty{CProductTexts{}};
    // With no worlds there is nothing to select, and the stored home world 4242 is kept.
    empty.SetUp(options, {});
    empty.accept();
    EXPECT_EQ(empty.Result().homeWorld, 4242);

    // Entries with id 0 are empty slots, not worlds.
    auto worlds = MakeWorlds(5);
    // Setting the third id to 0 turns it into an empty slot, so the combo box holds four entries
    // instead of five.
    worlds[2].first = 0;
    COptionsDlg cut{CProductTexts{}};
    cut.SetUp(options, worlds);
    EXPECT_EQ(cut.findChild<QComboBox*>("ctl1066")->count(), 4);
}

TEST_F(OptionsDlgTest, TeamsAndWorldsTogetherFitTheHomeList) {
    // 27 teams and 51 legacy worlds; the home is the last world.
    std::vector<WorldEntry> entries;
    for (int i = 0; i < 27; ++i) {
        entries.emplace_back(11001 + i, u"Team");
    }
    const auto worlds = MakeWorlds(51);
    entries.insert(entries.end(), worlds.begin(), worlds.end());
    COptions options;
    options.homeWorld = 1051;
    dialog_.SetUp(options, entries);
    // The 27 team entries come before the 51 worlds, so world 1051 is the 78th entry, index 77.
    EXPECT_EQ(Find<QComboBox>(1066)->count(), 78);
    EXPECT_EQ(Find<QComboBox>(1066)->currentIndex(), 77);

    // At most the selection's table.
    COptionsDlg full{CProductTexts{}};
    // 200 entries are cut to kMaxWorlds.
    full.SetUp(options, MakeWorlds(200));
    EXPECT_EQ(full.findChild<QComboBox*>("ctl1066")->count(),
              static_cast<int>(COptionsDlg::kMaxWorlds));
}

TEST_F(OptionsDlgTest, WebServiceChoiceShowsAndHandsBackTheProtocol) {
    // The protocol combo box exists before any SetUp call, so one pointer serves every round
    // below.
    auto* choice = Find<QComboBox>(COptionsDlg::kProtocolChoiceId);
    ASSERT_NE(choice, nullptr);
    for (const EServiceProtocol protocol : {EServiceProtocol::V1, EServiceProtocol::V2}) {
        COptions options;
        options.protocol = protocol;
        dialog_.SetUp(options, MakeWorlds(2));
        // Only the V2 entry's text contains "v2". After accept, the same protocol must come back.
        EXPECT_EQ(choice->currentText().contains("v2"), protocol == EServiceProtocol::V2);
        dialog_.accept();
        EXPECT_EQ(dialog_.Result().protocol, protocol);
    }
    COptions options;
    dialog_.SetUp(options, MakeWorlds(2));
    // Picking the v1 entry by its text after a default SetUp must give V1.
    choice->setCurrentIndex(choice->findText("Original service (v1)"));
    dialog_.accept();
    EXPECT_EQ(dialog_.Result().protocol, EServiceProtocol::V1);
}

TEST_F(OptionsDlgTest, LabelsAreSpeltRight) {
    const std::pair<const char*, const char*> cases[] = {
        {"ctl1058Label", "Guild Emblems"}, {"ctl1060Label", "Guild Data"},
        {"ctl1062Label", "Match Logs"},    {"ctl1078", "Display Emblems"},
        {"ctl1079", "Check for Updates"},  {"ctl1077", "Notification for Ruins"},
    };
    for (const auto& [name, text] : cases) {
        const QWidget* widget = dialog_.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        // Folder captions are separate QLabel objects named "ctl<id>Label", while check boxes
        // carry their own text, so the widget is cast to whichever kind it is.
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* check = qobject_cast<const QCheckBox*>(widget);
        EXPECT_EQ(label ? label->text() : check->text(), text) << name;
    }
}

} // namespace
} // namespace velmora
