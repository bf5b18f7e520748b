#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace velmora {
namespace {

CCommandLine Parse(QStringList arguments) {
    arguments.prepend("velmora");
    return CCommandLine::Parse(arguments);
}

TEST(CommandLineTest, HostsAndScreenshotOptions) {
    const CCommandLine line =
        Parse({"--api-host", "http://127.0.0.1:8123/", "--ratings-host", "https://r.example",
               "--ca-file", "/etc/ca.pem", "--screenshot", "/tmp/a.png", "--after", "2.5",
               "--profile", "/tmp/p.ini", "--track", "--map-screenshot", "/tmp/m.png"});
    EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_EQ(line.apiHost, "http://127.0.0.1:8123");
    EXPECT_EQ(line.ratingsHost, "https://r.example");
    EXPECT_FALSE(line.updateHost.has_value());
    EXPECT_EQ(line.caFile, "/etc/ca.pem");
    EXPECT_EQ(line.screenshotFile, "/tmp/a.png");
    EXPECT_DOUBLE_EQ(line.screenshotAfter, 2.5);
    EXPECT_EQ(line.mapScreenshotFile, "/tmp/m.png");
    EXPECT_EQ(line.profileFile, "/tmp/p.ini");
    EXPECT_TRUE(line.track);
    EXPECT_FALSE(line.noSplash);
}

TEST(CommandLineTest, BadArgumentsAreRefused) {
    const QStringList cases[] = {
        {"--api-host"},
        {"--api-host", "ftp://host"},
        {"--api-host", "http://host/path with space"},
        {"--after", "soon"},
        {"--map-screenshot"},
        {"--after", "-1"},
        {"--colour", "red"},
        {"--virtual-display"},
        {"--virtual-display", "color"},
        {"--virtual-display", "MONO"},
    };
    for (const auto& arguments : cases) {
        EXPECT_FALSE(Parse(arguments).error.isEmpty()) << arguments.join(' ').toStdString();
    }
}

TEST(CommandLineTest, VirtualDisplayChoosesTheDisplays) {
    struct {
        const char* value;
        bool mono;
        bool colour;
    } const cases[] = {{"mono", true, false}, {"colour", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        const CCommandLine line = Parse({"--virtual-display", c.value});
        EXPECT_TRUE(line.error.isEmpty()) << c.value;
        EXPECT_EQ(line.virtualMono, c.mono) << c.value;
        EXPECT_EQ(line.virtualColour, c.colour) << c.value;
    }
    const CCommandLine none = Parse({"--track"});
    EXPECT_FALSE(none.virtualMono);
    EXPECT_FALSE(none.virtualColour);
}

TEST(CommandLineTest, HelpAndVersionAreAnsweredFlags) {
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_TRUE(Parse({"--version"}).version);
    EXPECT_FALSE(Parse({"--track"}).version);
    EXPECT_FALSE(Parse({"--track"}).help);
}

// The help (and the manual page written from it) lists only options that
// work, with values of the kind it names.
TEST(CommandLineTest, EveryOptionTheHelpNamesIsAccepted) {
    const QString help = CCommandLine::HelpText();
    // A value is a NAME or a list of choices (a|b|c); the first choice is tried.
    const QRegularExpression option(
        R"(^\s+(?:-h, )?(--[a-z-]+)(?: ([A-Z_]+|[a-z]+(?:\|[a-z]+)+))?)",
        QRegularExpression::MultilineOption);
    const QHash<QString, QString> sampleValues = {{"URL", "http://127.0.0.1:8080"},
                                                  {"FILE", "/tmp/ca.pem"},
                                                  {"INI_FILE", "/tmp/velmora.ini"},
                                                  {"PNG_FILE", "/tmp/shot.png"},
                                                  {"SECONDS", "2"}};
    QStringList seen;
    for (auto it = option.globalMatch(help); it.hasNext();) {
        const auto match = it.next();
        QStringList arguments{match.captured(1)};
        if (match.captured(2).contains('|')) {
            arguments.append(match.captured(2).section('|', 0, 0));
        } else if (!match.captured(2).isEmpty()) {
            ASSERT_TRUE(sampleValues.contains(match.captured(2)))
                << match.captured(2).toStdString();
            arguments.append(sampleValues[match.captured(2)]);
        }
        EXPECT_TRUE(Parse(arguments).error.isEmpty()) << arguments.join(' ').toStdString();
        seen.append(match.captured(1));
    }
    for (const char* expected :
         {"--api-host", "--ratings-host", "--update-host", "--ca-file", "--profile", "--track",
          "--no-splash", "--screenshot", "--after", "--virtual-display", "--help", "--version"}) {
        EXPECT_TRUE(seen.contains(expected)) << expected << " is missing from the help";
    }
}

} // namespace
} // namespace velmora
