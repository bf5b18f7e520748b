#include "app/CommandLine.h"

#include <gtest/gtest.h>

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
    };
    for (const auto& arguments : cases) {
        EXPECT_FALSE(Parse(arguments).error.isEmpty()) << arguments.join(' ').toStdString();
    }
}

} // namespace
} // namespace velmora
