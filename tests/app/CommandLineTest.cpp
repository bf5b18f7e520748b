/*
 * Checks that the command-line parser turns an argument list into a CCommandLine whose fields
 * carry the hosts, files, delay, window, map type, protocol and virtual displays, and whose error
 * text is filled when input is refused. Each test builds its arguments through Parse and then
 * reads the resulting fields. The last test reads the help text and passes every option it names
 * back through the parser, with a sample value where one is needed. That keeps the help and the
 * parser in step.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace velmora {
namespace {

CCommandLine Parse(QStringList arguments) {
    // Mirrors argv, whose first element is the program's name, so each test's list holds only the
    // options themselves.
    arguments.prepend("velmora");
    return CCommandLine::Parse(arguments);
}

TEST(CommandLineTest, HostsAndScreenshotOptions) {
    const CCommandLine line =
        Parse({"--api-host", "http://127.0.0.1:8123/", "--ratings-host", "https://r.example",
               "--ca-file", "/etc/ca.pem", "--screenshot", "/tmp/a.png", "--after", "2.5",
               "--profile", "/tmp/p.ini", "--track", "--window", "map", "--map-type", "heat"});
    EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    // The trailing slash given on the command line is gone from the stored host.
    EXPECT_EQ(line.apiHost, "http://127.0.0.1:8123");
    EXPECT_EQ(line.ratingsHost, "https://r.example");
    EXPECT_FALSE(line.updateHost.has_value());
    EXPECT_EQ(line.caFile, "/etc/ca.pem");
    EXPECT_EQ(line.screenshotFile, "/tmp/a.png");
    EXPECT_DOUBLE_EQ(line.screenshotAfter, 2.5);
    EXPECT_TRUE(line.mapWindow);
    // Map types are numbered by their words: normal 0, event 1, heat 2, as the table further down
    // checks.
    EXPECT_EQ(line.mapType, 2);
    EXPECT_EQ(line.profileFile, "/tmp/p.ini");
    EXPECT_TRUE(line.track);
    EXPECT_FALSE(line.noSplash);
}

TEST(CommandLineTest, BadArgumentsAreRefused) {
    // Each list is refused for a missing value, a value of the wrong kind or range, or an unknown
    // option. The map type and virtual display words are case-sensitive ("Heat" and "MONO" fail).
    // The protocol's letter is not, as the next test shows.
    const QStringList cases[] = {
        {"--api-host"},
        {"--api-host", "ftp://host"},
        {"--api-host", "http://host/path with space"},
        {"--after", "soon"},
        {"--map-screenshot", "/tmp/m.png"},
        {"--window"},
        {"--window", "siege"},
        {"--map-type", "Heat"},
        {"--map-type", "3"},
        {"--after", "-1"},
        {"--colour", "red"},
        {"--protocol"},
        {"--protocol", "v3"},
        {"--protocol", "2"},
        {"--virtual-display"},
        {"--virtual-display", "color"},
        {"--virtual-display", "MONO"},
    };
    for (const auto& arguments : cases) {
        EXPECT_FALSE(Parse(arguments).error.isEmpty()) << arguments.join(' ').toStdString();
    }
}

TEST(CommandLineTest, ProtocolIsOneOfTheTwoVersions) {
    EXPECT_FALSE(Parse({}).protocol.has_value());
    EXPECT_EQ(Parse({"--protocol", "v1"}).protocol, EServiceProtocol::V1);
    EXPECT_EQ(Parse({"--protocol", "V2"}).protocol, EServiceProtocol::V2);
}

TEST(CommandLineTest, TheWindowAndMapTypeDefaultToTheMainWindowAndTheNormalMap) {
    const CCommandLine plain = Parse({"--screenshot", "/tmp/a.png"});
    EXPECT_FALSE(plain.mapWindow);
    EXPECT_EQ(plain.mapType, 0);
    const std::pair<const char*, int> types[] = {{"normal", 0}, {"event", 1}, {"heat", 2}};
    for (const auto& [word, type] : types) {
        EXPECT_EQ(Parse({"--map-type", word}).mapType, type) << word;
    }
    // When an option is repeated, the later value wins, so the main window is chosen here.
    EXPECT_FALSE(Parse({"--window", "map", "--window", "main"}).mapWindow);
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
    // Every upper-case value name in the help needs an entry here. A name added without one stops
    // the test at the ASSERT below.
    const QHash<QString, QString> sampleValues = {{"URL", "http://127.0.0.1:8080"},
                                                  {"FILE", "/tmp/ca.pem"},
                                                  {"INI_FILE", "/tmp/velmora.ini"},
                                                  {"PNG_FILE", "/tmp/shot.png"},
                                                  {"SECONDS", "2"},
                                                  {"WINDOW", "map"},
                                                  {"TYPE", "event"},
                                                  {"VERSION", "v1"}};
    QStringList seen;
    for (auto it = option.globalMatch(help); it.hasNext();) {
        const auto match = it.next();
        QStringList arguments{match.captured(1)};
        // For a list of choices only the first is passed, so "normal|event|heat" gives --map-type
        // normal.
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
    // The pattern only proves that the options the help lists are accepted. This list also catches
    // an option dropped from the help or written so that the pattern no longer matches it.
    for (const char* expected :
         {"--protocol", "--api-host", "--ratings-host", "--update-host", "--ca-file", "--profile",
          "--track", "--no-splash", "--screenshot", "--after", "--window", "--map-type",
          "--virtual-display", "--help", "--version"}) {
        EXPECT_TRUE(seen.contains(expected)) << expected << " is missing from the help";
    }
}

} // namespace
} // namespace velmora
