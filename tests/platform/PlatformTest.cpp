/*
 * Tests the Qt-backed platform layer. It checks that options saved to an INI profile reload
 * unchanged, and that unreadable hand-edited values fall back to defaults. It checks that the
 * standard folders follow the test's private environment. It checks that the report bridge
 * delivers reports on the application thread, in posting order, and drops them once closed. Tests
 * that need Qt's event loop or thread identity call App first, so one QCoreApplication exists for
 * the whole program.
 */
#include "support/Fixtures.h"

#include "core/settings/Options.h"
#include "platform/QSettingsProfile.h"
#include "platform/QtReportBridge.h"
#include "platform/StandardFolders.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace velmora {
namespace {

QCoreApplication& App() {
    // Qt requires argc and argv to stay valid for the lifetime of the QCoreApplication, so they
    // are static like the application itself.
    static int argc = 1;
    static char name[] = "velmora_platform_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QString TempIni(const std::string& tag) {
    // A fresh temporary folder per tag keeps each test's INI file apart from the others.
    return QString::fromStdString((test::MakeTempDir(tag) / "Velmora.ini").string());
}

TEST(QSettingsProfile, FreshProfileGivesDefaultsAndValuesSurviveAReopen) {
    const QString path = TempIni("profile");
    COptions saved;
    {
        CQSettingsProfile profile(path);
        COptions fresh;
        fresh.LoadFromProfile(profile, u"/shared", u"/docs");
        // A fresh profile derives its folders from the two arguments: the guilds folder sits under
        // the shared folder, and logs default to the documents folder.
        EXPECT_EQ(fresh.guildsFolder, u"/shared/Guilds");
        EXPECT_EQ(fresh.logsFolder, u"/docs");
        EXPECT_EQ(fresh.queryTime, 10);
        EXPECT_EQ(fresh.homeWorld, 1020);

        saved = fresh;
        // A path with non-ASCII letters checks that UTF-16 values survive the round trip through
        // the INI file.
        saved.emblemsFolder = u"/home/\u00e9l\u00e8ve/Emblems";
        saved.queryTime = 30;
        saved.sound = 2;
        saved.language = 3;
        saved.updateHost = "http://127.0.0.1:8099";
        saved.SaveToProfile(profile);
    }
    CQSettingsProfile reopened(path);
    EXPECT_EQ(reopened.GetInt(u"General", u"Query Time", 0), 30);
    COptions loaded;
    // Different default folders are passed on reload, so equality proves every stored value,
    // folders included, came from the file.
    loaded.LoadFromProfile(reopened, u"/elsewhere", u"/elsewhere");
    EXPECT_EQ(loaded, saved);
}

TEST(QSettingsProfile, HandEditedValuesThatAreNoNumbersFallBack) {
    const QString path = TempIni("profile-edited");
    {
        std::ofstream ini(path.toStdString());
        // QSettings writes a space in a key as %20, so "Query%20Time" is the key GetInt reads as
        // "Query Time". Its value "soon" is no number, so the default of 10 is expected. Sound=2
        // shows that a valid value next to it is still read.
        ini << "[General]\nQuery%20Time=soon\nSound=2\n[Directories]\nLogs=/my/logs\n";
    }
    CQSettingsProfile profile(path);
    COptions options;
    options.LoadFromProfile(profile, u"/shared", u"/docs");
    EXPECT_EQ(options.queryTime, 10);
    EXPECT_EQ(options.sound, 2);
    EXPECT_EQ(options.logsFolder, u"/my/logs");
}

// The test programs run in a home of their own (see the test main), so the
// folders are known exactly.
std::u16string FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable gives an empty string, which the first ASSERT in the folder test catches.
    return value ? QString::fromLocal8Bit(value).toStdU16String() : std::u16string();
}

TEST(StandardFolders, SharedDataFolderIsTheCompanyAndProgramFolder) {
    App();
    const std::u16string dataHome = FromEnvironment("XDG_DATA_HOME");
    ASSERT_FALSE(dataHome.empty());
    EXPECT_EQ(CStandardFolders::SharedDataFolder(u"Velmora"), dataHome + u"/Lumenfold/Velmora");
    // No user-dirs.dirs in the private configuration: the documents folder
    // is the home's "Documents".
    EXPECT_EQ(CStandardFolders::DocumentsFolder(), FromEnvironment("HOME") + u"/Documents");
    // The test binary's own name is looked for in ProgramFolder, so the folder must be the
    // directory this executable runs from.
    EXPECT_TRUE(
        std::filesystem::exists(CStandardFolders::ProgramFolder() / "velmora_platform_tests"));
}

void ProcessUntil(const std::function<bool()>& done) {
    // At most 2000 rounds of up to 5 ms of event processing each, ending as soon as done is true.
    for (int round = 0; round < 2000 && !done(); ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

TEST(QtReportBridge, ReportsArriveOnTheWindowThreadInPostingOrder) {
    App();
    std::vector<std::int64_t> values;
    bool onWindowThread = true;
    CQtReportBridge bridge([&](CReport report) {
        // The flag only ever goes from true to false, so one delivery on another thread fails the
        // test.
        onWindowThread = onWindowThread && QThread::currentThread() == App().thread();
        values.push_back(report.value);
    });
    std::thread worker([&] {
        for (int i = 0; i < 200; ++i) {
            bridge.Post(CReport::Value(3, i));
        }
    });
    // Joining before the last Post makes 200 the last value posted, so the expected order is
    // exactly 0 to 200.
    worker.join();
    bridge.Post(CReport::Value(3, 200));
    ProcessUntil([&] { return values.size() == 201; });
    ASSERT_EQ(values.size(), 201u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i], static_cast<std::int64_t>(i));
    }
    EXPECT_TRUE(onWindowThread);
}

TEST(QtReportBridge, NothingIsDeliveredAfterClose) {
    App();
    int delivered = 0;
    {
        CQtReportBridge bridge([&](CReport) { ++delivered; });
        CReport report;
        report.code = 4;
        report.snapshot = std::make_unique<CWvWMatch>();
        // The report carries a snapshot, so dropping it after Close must also release an owned
        // object.
        bridge.Post(std::move(report)); // still queued when the bridge closes
        bridge.Close();
        bridge.Post(CReport::Value(3, 132));
    }
    CQtReportBridge later([&](CReport) { ++delivered; });
    // A second bridge gives ProcessUntil a delivery to wait for. If the closed bridge's queued
    // event were still delivered, it would run in the same processing and raise the count to 2.
    later.Post(CReport::Value(3, 133));
    ProcessUntil([&] { return delivered > 0; });
    EXPECT_EQ(delivered, 1); // only the later bridge's own report
}

} // namespace
} // namespace velmora
