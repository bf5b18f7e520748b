#include "core/files/TemporaryFiles.h"
#include "core/files/FileSizeSignal.h"
#include "core/text/FileBytes.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <sys/resource.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::set<std::string> FilesUnder(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files.insert(entry.path().lexically_relative(folder).string());
        }
    }
    return files;
}

TEST(TemporaryFiles, NamesAreRecognisedAsOursAndNothingElseIs) {
    const fs::path made = CTemporaryFiles::NameFor("/cache/Guilds/ABC.gld");
    EXPECT_EQ(made.parent_path(), fs::path("/cache/Guilds"));
    EXPECT_EQ(made.filename().string().rfind("ABC.gld.velmora-tmp-", 0), 0u);
    EXPECT_TRUE(CTemporaryFiles::IsTemporaryName(made));
    EXPECT_NE(CTemporaryFiles::NameFor("a"), CTemporaryFiles::NameFor("a"));
    for (const char* other : {"ABC.gld", "ABC.gld.tmp12-3", "ABC.velmora-tmp-", ".velmora-tmp-1-2",
                              "x.velmora-tmp-12", "x.velmora-tmp-1-2a", "x.velmora-tmp--2"}) {
        EXPECT_FALSE(CTemporaryFiles::IsTemporaryName(other)) << other;
    }
}

// What a killed run left: only our own temporary files old enough that no
// running Velmora can still be writing them go, in the folder and one below.
TEST(TemporaryFiles, LeftoversOfOursOlderThanTenMinutesAreRemoved) {
    const fs::path folder = test::MakeTempDir("leftovers");
    const auto now = fs::file_time_type::clock::now();
    const auto old = now - std::chrono::minutes(11);
    const auto make = [&](const fs::path& relative, fs::file_time_type written) {
        fs::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative) << "x";
        fs::last_write_time(folder / relative, written);
    };
    make("Guilds/A.gld.velmora-tmp-77-0", old);
    make("catalogue.json.velmora-tmp-77-1", old);
    make("Guilds/B.gld.velmora-tmp-78-0", now - std::chrono::minutes(2)); // still being written
    make("Guilds/B.gld", old);
    make("Guilds/C.gld.tmp1234-5", old);            // not ours by name
    make("Guilds/deep/D.gld.velmora-tmp-9-9", old); // two levels down
    const fs::path outside = test::MakeTempDir("outside") / "kept.velmora-tmp-1-1";
    std::ofstream(outside) << "y";
    fs::last_write_time(outside, old);
    fs::create_symlink(outside, folder / "Guilds" / "link.velmora-tmp-1-2");

    EXPECT_EQ(CTemporaryFiles::RemoveLeftovers(folder, now), 2);
    EXPECT_EQ(FilesUnder(folder),
              (std::set<std::string>{"Guilds/B.gld.velmora-tmp-78-0", "Guilds/B.gld",
                                     "Guilds/C.gld.tmp1234-5", "Guilds/deep/D.gld.velmora-tmp-9-9",
                                     "Guilds/link.velmora-tmp-1-2"}));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_EQ(CTemporaryFiles::RemoveLeftovers(folder / "missing", now), 0);
}

// A file-size limit is a full disk to Velmora: the write fails, leaves
// nothing behind, and the process lives on.
TEST(TemporaryFiles, AWriteOverTheFileSizeLimitFailsAndLeavesNothing) {
    const fs::path folder = test::MakeTempDir("size-limit");
    const auto writeUnderTheLimit = [&folder] {
        CFileSizeSignal::Ignore();
        constexpr rlim_t kLimit = 1000;
        const rlimit limit{kLimit, kLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            std::_Exit(2);
        }
        const bool small = WriteFileAtomically(folder / "small.bin", std::string(500, 's'));
        const bool large = WriteFileAtomically(folder / "large.bin", std::string(5000, 'l'));
        std::_Exit(small && !large ? 0 : 3);
    };
    EXPECT_EXIT(writeUnderTheLimit(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(FilesUnder(folder), (std::set<std::string>{"small.bin"}));
}

} // namespace
} // namespace velmora
