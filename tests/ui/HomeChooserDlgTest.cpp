// The first start's question for the home can be answered with the keyboard
// alone: type part of the name, move with the arrows, confirm with Enter.
#include "ui/HomeChooserDlg.h"
#include "UiTestApp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace velmora {
namespace {

const std::vector<CWorldEntry> kHomes = {
    {1001, u"Anvil Rock"}, {1008, u"Jade Quarry"},  {1011, u"Stormbluff Isle"},
    {2003, u"Gandara"},    {2012, u"Piken Square"}, {11005, u"Moogooloo"},
};

struct KeyCase {
    const char* typed;
    std::vector<Qt::Key> arrows;
    int chosen; // 0: nothing chosen, Enter does not close the question
};

TEST(HomeChooserDlgTest, AHomeIsChosenWithTheKeyboardAlone) {
    test::EnsureApp();
    const KeyCase cases[] = {
        {"piken", {}, 2012},                                 // one left: it is the one meant
        {"a", {Qt::Key_Down}, 1001},                         // the first shown
        {"a", {Qt::Key_Down, Qt::Key_Down}, 1008},           // the next one
        {"a", {Qt::Key_Up}, 2012},                           // from the end
        {"a", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, 1001}, // held at the first
        {"o", {}, 0},                                        // several left, none chosen
        {"nowhere", {Qt::Key_Down}, 0},                      // none left
    };
    for (const KeyCase& c : cases) {
        CHomeChooserDlg dialog(kHomes);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* filter = dialog.findChild<QLineEdit*>("homeFilter");
        ASSERT_NE(filter, nullptr);
        filter->setFocus();
        QTest::keyClicks(filter, c.typed);
        for (const Qt::Key arrow : c.arrows) {
            QTest::keyClick(filter, arrow);
        }
        EXPECT_EQ(dialog.ChosenId(), c.chosen) << c.typed;
        QTest::keyClick(filter, Qt::Key_Return);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.chosen != 0) << c.typed;
        EXPECT_EQ(dialog.isVisible(), c.chosen == 0) << c.typed;
    }
}

// Narrowing the list takes back a choice the search hides.
TEST(HomeChooserDlgTest, AChoiceHiddenBySearchIsNoChoice) {
    test::EnsureApp();
    CHomeChooserDlg dialog(kHomes);
    dialog.SetFilter("gandara");
    ASSERT_EQ(dialog.ChosenId(), 2003);
    dialog.SetFilter("jade");
    EXPECT_EQ(dialog.ChosenId(), 1008);
    dialog.SetFilter("e");
    EXPECT_EQ(dialog.ChosenId(), 1008) << "still shown: still chosen";
    dialog.SetFilter("anvil rock x");
    EXPECT_EQ(dialog.ChosenId(), 0);
    EXPECT_FALSE(dialog.findChild<QPushButton*>("homeOk")->isEnabled());
}

} // namespace
} // namespace velmora
