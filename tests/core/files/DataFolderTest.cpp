#include "core/files/DataFolder.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

void WriteLocationFile(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "WvW Location IDs.txt") << "EBG Keep:1=\"Overlook\",25,833,683\n";
}

// A program in <root>/bin, with the location file beside it, in
// <root>/share/velmora, in both or in neither.
TEST(DataFolder, BesideTheProgramFirstThenTheInstalledShareFolder) {
    const struct {
        const char* name;
        bool beside;
        bool installed;
        const char* expected; // relative to the root, nullptr for none
    } cases[] = {
        {"build folder", true, false, "bin"},
        {"installed", false, true, "share/velmora"},
        {"both: the build folder wins", true, true, "bin"},
        {"neither", false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = test::MakeTempDir("data-folder");
        fs::create_directories(root / "bin");
        if (c.beside) {
            WriteLocationFile(root / "bin");
        }
        if (c.installed) {
            WriteLocationFile(root / "share" / "velmora");
        }
        const auto found = CDataFolder::Find(root / "bin");
        if (c.expected == nullptr) {
            EXPECT_FALSE(found.has_value());
        } else {
            ASSERT_TRUE(found.has_value());
            EXPECT_TRUE(fs::equivalent(*found, root / c.expected)) << *found;
            EXPECT_EQ(*found, found->lexically_normal()) << "no '..' left in the folder";
        }
    }
}

TEST(DataFolder, FoldersWithoutTheLocationFileDoNotCount) {
    const fs::path root = test::MakeTempDir("data-folder");
    // Sounds and emblem layers alone, and a folder where the file should be.
    fs::create_directories(root / "bin" / "Snd");
    fs::create_directories(root / "share" / "velmora" / "WvW Location IDs.txt");
    EXPECT_FALSE(CDataFolder::Find(root / "bin").has_value());
    EXPECT_FALSE(CDataFolder::Find(root / "no such program folder").has_value());
}

TEST(DataFolder, NotFoundMessageNamesEachFolderAndTheMissingOne) {
    const fs::path root = test::MakeTempDir("data-folder");
    fs::create_directories(root / "bin");
    const std::string message = CDataFolder::NotFoundMessage(root / "bin");
    const std::string beside = (root / "bin").string();
    const std::string installed = (root / "share" / "velmora").string();
    EXPECT_NE(message.find("\"WvW Location IDs.txt\""), std::string::npos) << message;
    EXPECT_NE(message.find(beside + " nor"), std::string::npos) << message;
    EXPECT_NE(message.find(installed + " (no such folder)"), std::string::npos) << message;
    EXPECT_EQ(message.find(beside + " (no such folder)"), std::string::npos) << message;
    EXPECT_EQ(message.find(".."), std::string::npos) << message;
}

} // namespace
} // namespace velmora
