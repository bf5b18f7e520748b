#include "support/Fixtures.h"

#include "core/matchlog/MatchLog.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace velmora::test {
namespace {

// What a log line is on disk: UTF-8, as every text tool here reads it.
std::string Utf8(std::u16string_view text) {
    return ToUtf8(text);
}

std::string Bytes(const std::filesystem::path& file) {
    return ReadFileBytes(file, 16u << 20).value_or("<missing>");
}

std::u16string Path(const std::filesystem::path& file) {
    return file.u16string();
}

class MatchLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    std::filesystem::path dir = MakeTempDir("matchlog");
};

TEST_F(MatchLogTest, WritesUtf8LinesWithoutByteOrderMark) {
    const auto file = dir / "a.log";
    {
        CMatchLog log;
        ASSERT_EQ(log.OpenMatchLog(Path(file)), u"");
        log.WriteMatchLogLine(CMatchLog::HeaderLine(u"Xa", u"Yb", u"Zç"));
        log.WriteMatchLogLine(u"line , with , commas;");
        // Flushed line by line: the bytes are there while the file is open.
        EXPECT_EQ(Bytes(file),
                  Utf8(u"\r\n\r\nMatch : Xa , Yb , Zç ;\r\nline , with , commas;\r\n"));
        // No byte-order mark, and the "ç" as its two UTF-8 bytes.
        EXPECT_EQ(Bytes(file).substr(0, 4), "\r\n\r\n");
        EXPECT_NE(Bytes(file).find("Z\xC3\xA7 ;"), std::string::npos);
    }
    // Reopening appends two empty lines before the new lines.
    CMatchLog log;
    ASSERT_EQ(log.OpenMatchLog(Path(file)), u"");
    log.WriteMatchLogLine(u"x");
    EXPECT_EQ(Bytes(file), Utf8(u"\r\n\r\nMatch : Xa , Yb , Zç ;\r\nline , with , commas;\r\n"
                                u"\r\n\r\nx\r\n"));
}

TEST_F(MatchLogTest, EmptiesFilesThatReachedTheSizeLimit) {
    const std::pair<std::size_t, bool> cases[] = {{4'999'999, false}, {5'000'000, true}};
    for (const auto& [size, emptied] : cases) {
        const auto file = dir / ("size" + std::to_string(size) + ".log");
        std::ofstream(file, std::ios::binary) << std::string(size, 'a');
        CMatchLog log;
        ASSERT_EQ(log.OpenMatchLog(Path(file)), u"");
        log.WriteMatchLogLine(u"z");
        const auto expected = (emptied ? 0 : size) + Utf8(u"\r\n\r\nz\r\n").size();
        EXPECT_EQ(std::filesystem::file_size(file), expected) << size;
    }
}

TEST_F(MatchLogTest, CreatesMissingFolderAndReportsOpenFailures) {
    CMatchLog log;
    const auto nested = dir / "Logs" / "deeper" / "b.log";
    EXPECT_EQ(log.OpenMatchLog(Path(nested)), u"");
    EXPECT_TRUE(log.IsMatchLogOpen());
    log.CloseMatchLog();
    EXPECT_FALSE(log.IsMatchLogOpen());

    // A folder in the way of the file: the system's reason is returned.
    std::filesystem::create_directories(dir / "taken.log");
    const std::u16string failure = log.OpenMatchLog(Path(dir / "taken.log"));
    EXPECT_EQ(failure.rfind(u"The data file could not be opened Error: ", 0), 0u);
    EXPECT_GT(failure.size(), 41u);
    EXPECT_FALSE(log.IsMatchLogOpen());
    log.WriteMatchLogLine(u"lost"); // nothing open: nothing happens
}

// Something planted under the next log's name is never written through: a
// link (to a file, to a large file, to nowhere), a folder or a named pipe.
TEST_F(MatchLogTest, ANameThatIsNotAPlainFileIsRefused) {
    const auto target = dir / "precious.txt";
    const auto large = dir / "large.bin";
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
    } cases[] = {
        {"link to a file",
         [&](const auto& name) { std::filesystem::create_symlink(target, name); }},
        {"link to a large file",
         [&](const auto& name) { std::filesystem::create_symlink(large, name); }},
        {"link to nowhere",
         [&](const auto& name) { std::filesystem::create_symlink(dir / "nowhere.log", name); }},
        {"folder", [](const auto& name) { std::filesystem::create_directory(name); }},
        {"named pipe", [](const auto& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(target, std::ios::binary | std::ios::trunc) << "keep me";
        std::ofstream(large, std::ios::binary | std::ios::trunc) << std::string(5'000'001, 'a');
        const auto name = dir / "232005_Xa-Yb-Zc.log";
        std::filesystem::remove_all(name);
        c.plant(name);
        CMatchLog log;
        const std::u16string failure = log.OpenMatchLog(Path(name));
        EXPECT_EQ(failure.rfind(u"The data file could not be opened Error: ", 0), 0u);
        EXPECT_FALSE(log.IsMatchLogOpen());
        log.WriteMatchLogLine(u"never written");
        EXPECT_EQ(Bytes(target), "keep me");
        EXPECT_EQ(std::filesystem::file_size(large), 5'000'001u);
        EXPECT_FALSE(std::filesystem::exists(dir / "nowhere.log"));
    }
}

// Sets the largest file this process may write for as long as it lives
// (writes past it fail instead of raising a signal).
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~CFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool Ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

TEST_F(MatchLogTest, AWriteThatFailsLosesItsLineOnlyAndTheLogGoesOn) {
    const auto file = dir / "full.log";
    CMatchLog log;
    ASSERT_EQ(log.OpenMatchLog(Path(file)), u"");
    const std::string opening = Utf8(u"\r\n\r\n");
    {
        // Room for the opening lines and ten bytes more.
        const CFileSizeLimit limit(opening.size() + 10);
        ASSERT_TRUE(limit.Ok());
        log.WriteMatchLogLine(u"a line much longer than the room left");
        log.WriteMatchLogLine(u"lost as well");
        EXPECT_TRUE(log.IsMatchLogOpen());
    }
    log.WriteMatchLogLine(u"after");
    // The line that did not fit is left out whole: nothing of it runs into the next.
    EXPECT_EQ(Bytes(file), opening + Utf8(u"after\r\n"));
    EXPECT_FALSE(log.IsMatchLogFailing());
}

// A full disk: lines go on being offered, the file keeps only whole lines and
// the log says it is failing for as long as lines are lost.
TEST_F(MatchLogTest, AFullFileKeepsOnlyWholeLinesAndSaysItFails) {
    const auto file = dir / "disk-full.log";
    CMatchLog log;
    ASSERT_EQ(log.OpenMatchLog(Path(file)), u"");
    const std::u16string line =
        u"140608 200500 , Eternal BattleGround , Overlook , 1 , Red , Green , TAG , Guild;";
    const std::string whole = Utf8(line + u"\r\n");
    std::string expected = Utf8(u"\r\n\r\n");
    {
        // Room for two lines and a half.
        const CFileSizeLimit limit(expected.size() + 2 * whole.size() + whole.size() / 2);
        ASSERT_TRUE(limit.Ok());
        std::vector<bool> failing;
        for (int n = 0; n < 4; ++n) {
            log.WriteMatchLogLine(line);
            failing.push_back(log.IsMatchLogFailing());
        }
        EXPECT_EQ(failing, (std::vector<bool>{false, false, true, true}));
    }
    expected += whole + whole;
    EXPECT_EQ(Bytes(file), expected);
    log.CloseMatchLog();
    EXPECT_FALSE(log.IsMatchLogFailing());
}

TEST_F(MatchLogTest, ControlCharactersInServiceTextNeverMakeALine) {
    const auto file = dir / "forged.log";
    CMatchLog log;
    ASSERT_EQ(log.OpenMatchLog(Path(file)), u"");
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"Guild\r\n140608 200500 , Forged , line;",
         u"Guild\uFFFD\uFFFD140608 200500 , Forged , line;"},
        {u"Tab\there\x1b[31m", u"Tab\uFFFDhere\uFFFD[31m"},
        {u"Del\x7f Next\x85 Sep\u2028Par\u2029", u"Del\uFFFD Next\uFFFD Sep\uFFFDPar\uFFFD"},
        {u"K\u00e4se [\u00c9T]", u"K\u00e4se [\u00c9T]"},
    };
    std::u16string expected = u"\r\n\r\n";
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(CMatchLog::PlainLine(text), plain);
        log.WriteMatchLogLine(text);
        expected += plain + u"\r\n";
    }
    EXPECT_EQ(Bytes(file), Utf8(expected));
}

TEST_F(MatchLogTest, FileNameUsesWeekHourMinuteAndSafeWorldNames) {
    // 2014-06-08 is a Sunday: week 23 starts there.
    const TimeSec sunday2005 = 1402257900; // 2014-06-08 20:05:00 UTC
    EXPECT_EQ(CMatchLog::FileName(u"./Logs", sunday2005, u"Xa", u"Yb", u"Zc"),
              u"./Logs/232005_Xa-Yb-Zc.log");
    EXPECT_EQ(CMatchLog::FileName(u"./Logs", sunday2005, u"", u"", u""), u"./Logs/232005_--.log");
    const std::pair<const char16_t*, const char16_t*> names[] = {
        {u"../../etc", u".etc"},
        {u"a\\b/c", u"abc"},
        {u"Tab\tNew\nLine\x7f", u"TabNewLine"},
        {u"Fort Ranik [FR]", u"Fort Ranik [FR]"},
        {u"...", u"."},
    };
    for (const auto& [name, safe] : names) {
        EXPECT_EQ(CMatchLog::SafeNamePart(name), safe);
    }
}

// World names of the original service can be long; a name the file system
// refuses would give no log at all.
TEST_F(MatchLogTest, OverlongNamesAreShortenedWithAHashAndStillOpen) {
    const TimeSec start = 1402257900;
    const std::u16string longName(120, u'W');
    const std::u16string umlauts(120, u'\u00e4'); // two bytes each in UTF-8
    const std::u16string emoji = [] {
        std::u16string text;
        for (int n = 0; n < 70; ++n) {
            text += u"\U0001F600"; // four bytes, two UTF-16 units
        }
        return text;
    }();
    const std::u16string folder = Path(dir);
    const std::u16string a = CMatchLog::FileName(folder, start, longName, longName, longName);
    const std::u16string b =
        CMatchLog::FileName(folder, start, longName, longName, longName + u"x");
    const std::u16string c = CMatchLog::FileName(folder, start, umlauts, emoji, u"Zc");
    EXPECT_EQ(a, CMatchLog::FileName(folder, start, longName, longName, longName));
    EXPECT_NE(a, b) << "names that differ only past the cut get different files";
    for (const std::u16string& name : {a, b, c}) {
        const std::filesystem::path file(ToUtf8(name));
        EXPECT_LE(file.filename().string().size(), 255u) << file;
        EXPECT_EQ(file.extension(), ".log");
        EXPECT_EQ(file.filename().string().rfind("232005_", 0), 0u);
        EXPECT_EQ(FromUtf8(ToUtf8(name)), name) << "no code point is cut in half";
        CMatchLog log;
        EXPECT_EQ(log.OpenMatchLog(name), u"") << file;
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    EXPECT_EQ(CMatchLog::FileName(folder, start, u"Xa", u"Yb", u"Zc"),
              folder + u"/232005_Xa-Yb-Zc.log");
}

} // namespace
} // namespace velmora::test
