/*
 * Checks that a window profile stored in an INI file gives built-in defaults when the file holds
 * nothing, and that saved options and screen values come back through a second profile opened on
 * the same file. The fixture only works out a file path inside a temporary folder. The second test
 * also writes to the file directly through QSettings, between the two profiles, to plant a value
 * that cannot be read as a number.
 */
#include "ui/QtWindowProfile.h"
#include "UiTestApp.h"
#include "support/Fixtures.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class QtWindowProfileTest : public test::CUiTest {
protected:
    void SetUp() override {
        test::EnsureApp();
        ini_ = QString::fromStdString((test::MakeTempDir("window-profile") / "p.ini").string());
    }
    QString ini_;
};

TEST_F(QtWindowProfileTest, FreshProfileGivesTheDefaults) {
    CQtWindowProfile profile(u"/shared/Lumenfold/Velmora", u"/home/me/Documents", ini_);
    COptions options;
    // Setting a non-default value first proves that LoadOptions writes every field, including ones
    // the caller had already set.
    options.queryTime = 99; // overwritten by the default
    profile.LoadOptions(options);
    // Three folder defaults are the shared folder given to the constructor plus a fixed subfolder;
    // the logs folder defaults to the documents folder as given.
    EXPECT_EQ(options.emblemsFolder, u"/shared/Lumenfold/Velmora/Emblems");
    EXPECT_EQ(options.guildsFolder, u"/shared/Lumenfold/Velmora/Guilds");
    EXPECT_EQ(options.coloursFolder, u"/shared/Lumenfold/Velmora/Colors");
    EXPECT_EQ(options.logsFolder, u"/home/me/Documents");
    EXPECT_EQ(options.homeWorld, 1020);
    EXPECT_EQ(options.language, -1);
    EXPECT_EQ(options.sound, 1);
    EXPECT_EQ(options.popupMessage, 1);
    EXPECT_EQ(options.notifyDuration, 5);
    EXPECT_EQ(options.queryTime, 10);
    EXPECT_EQ(options.useLcd, 1);
    EXPECT_EQ(options.logMatch, 0);
    EXPECT_EQ(options.notifyRuins, 0);
    EXPECT_EQ(options.checkUpdates, 1);
    // A screen key missing from the file returns whatever fallback the caller passes, so both 0
    // and -1 come back unchanged.
    EXPECT_EQ(profile.ReadScreen("OriginX1", 0), 0);
    EXPECT_EQ(profile.ReadScreen("MapY", -1), -1);
}

TEST_F(QtWindowProfileTest, SavedValuesReadBackAndUnreadableOnesFallBack) {
    CQtWindowProfile profile(u"/s", u"/d", ini_);
    COptions saved;
    saved.homeWorld = 2005;
    saved.homeWorldName = u"not stored";
    saved.logsFolder = u"/logs/ü";
    saved.sound = 2;
    saved.language = 1;
    profile.SaveOptions(saved);
    profile.WriteScreen("OriginX1", -20);

    QSettings raw(ini_, QSettings::IniFormat);
    // Joins all key names and checks that the world name text is not among them.
    EXPECT_FALSE(raw.allKeys().join(',').contains("not stored"));
    raw.setValue("General/Query Time", "twelve");
    // sync writes the planted text to disk before the second profile reads the file.
    raw.sync();

    COptions loaded;
    CQtWindowProfile again(u"/s", u"/d", ini_);
    again.LoadOptions(loaded);
    EXPECT_EQ(loaded.homeWorld, 2005);
    EXPECT_TRUE(loaded.homeWorldName.empty());
    EXPECT_EQ(loaded.logsFolder, u"/logs/ü");
    EXPECT_EQ(loaded.sound, 2);
    EXPECT_EQ(loaded.language, 1);
    // The query time stored as text cannot be read as a number, so the default of 10 is used.
    EXPECT_EQ(loaded.queryTime, 10);
    EXPECT_EQ(again.ReadScreen("OriginX1", 0), -20);
}

} // namespace
} // namespace velmora
