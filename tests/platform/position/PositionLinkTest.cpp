/*
 * Tests CPositionLink, the reader of a position block in POSIX shared memory, against
 * CGamePositionBlock, which plays the game's side under a name that only this test process uses.
 * The link is always opened by the plain name, while the tests reach the object directly through
 * SystemName, which is the same name with a leading slash. Reads go through CopyBlock into a
 * fixed-size array and then CPositionBlock::Read, so a refused copy and a missing position look
 * the same to most checks. Tests that could hang or fault run inside EXPECT_EXIT, so only a child
 * process dies and the test binary keeps running.
 */
#include "platform/position/PositionLink.h"

#include "core/map/PositionTable.h"
#include "support/GamePositionBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velmora {
namespace {

// A block of this test process only, removed when the test ends.
class PositionLinkTest : public ::testing::Test {
protected:
    // Gives nullopt either when CopyBlock refuses to copy or when CPositionBlock::Read finds no
    // position in the copied bytes; only a fully copied block is ever parsed.
    std::optional<CLinkPosition> ReadThrough(const CPositionLink& link) {
        CPositionBlock::Bytes block{};
        if (!link.CopyBlock(block)) {
            return std::nullopt;
        }
        return CPositionBlock::Read(block);
    }

    // The destructor of game_ unlinks the object, so every test starts with no object under its
    // name and leaves none behind, even when the link did not remove it.
    test::CGamePositionBlock game_{"VelmoraTest"};
};

TEST_F(PositionLinkTest, AMissingBlockIsCreatedEmptyForThisUserOnly) {
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    EXPECT_TRUE(link.IsOpen());
    EXPECT_TRUE(link.Created());

    // The object is opened by SystemName, not through the link, so its size and permissions are
    // checked as the system holds them.
    const int descriptor = shm_open(game_.SystemName().c_str(), O_RDONLY, 0);
    ASSERT_GE(descriptor, 0);
    struct stat status {};
    ASSERT_EQ(fstat(descriptor, &status), 0);
    close(descriptor);
    EXPECT_EQ(status.st_size, static_cast<off_t>(CPositionBlock::kSize));
    // Masking with 0777 drops the file-type bits; 0600 means only the owning user can read and
    // write.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    CPositionBlock::Bytes block;
    // The buffer is filled with 0x77 first, so reading back all zeros proves CopyBlock overwrote
    // every byte with the contents of the new, empty object.
    block.fill(std::byte{0x77});
    ASSERT_TRUE(link.CopyBlock(block));
    for (std::byte value : block) {
        ASSERT_EQ(value, std::byte{0});
    }
}

TEST_F(PositionLinkTest, PositionsWrittenByTheGameAreReadBack) {
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    const CPositionTable table = CPositionTable::Standard();
    // Written after opening, as the game does once it runs.
    for (const CLinkPosition& written :
         {CLinkPosition{38, 0.0f, 0.0f}, CLinkPosition{96, 0.0f, 0.0f},
          CLinkPosition{38, 100.0f, -200.0f}}) {
        game_.Write(written);
        // Each write is seen by the next read without reopening the link; the loop checks that
        // three writes in a row each come through.
        const auto read = ReadThrough(link);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->mapId, written.mapId);
        EXPECT_EQ(read->x, written.x);
        EXPECT_EQ(read->z, written.z);
    }
    // After the loop the block holds the last position written, {38, 100, -200}, and the canvas
    // point checked here is for that position.
    EXPECT_EQ(table.ToCanvas(*ReadThrough(link)), (CCanvasPoint{820, 808}));
}

TEST_F(PositionLinkTest, AnExistingBlockIsOpenedAsItIs) {
    // The object is made before the link opens, so Created() must be false and the position
    // already in it is read.
    game_.Make(static_cast<off_t>(CPositionBlock::kSize));
    game_.Write({38, 0.0f, 0.0f});
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    EXPECT_FALSE(link.Created());
    EXPECT_EQ(CPositionTable::Standard().ToCanvas(*ReadThrough(link)), (CCanvasPoint{799, 767}));
}

TEST_F(PositionLinkTest, ABlockShorterThanTheLayoutGivesNoPositionUntilItGrows) {
    // Both modes are run because an existing object is opened in either mode.
    for (auto mode : {CPositionLink::EOpen::OpenOrCreate, CPositionLink::EOpen::OpenExisting}) {
        // On the second pass the object still exists at full size, and Make shrinks it back to 100
        // bytes, so both passes start with a short object.
        game_.Make(100);
        CPositionLink link;
        ASSERT_EQ(link.OpenPositionLink(game_.Name(), mode), 0);
        EXPECT_FALSE(link.Created());
        EXPECT_FALSE(ReadThrough(link).has_value());
        // Growing the object after the link is open makes the same link read it, which shows the
        // size is checked at each copy and not only at open.
        game_.Make(static_cast<off_t>(CPositionBlock::kSize));
        game_.Write({38, 1.0f, 2.0f});
        ASSERT_TRUE(ReadThrough(link).has_value());
        EXPECT_EQ(ReadThrough(link)->x, 1.0f);
    }
}

// Another process of the user shrinks and grows the block without pause
// while it is read: every read is whole or none, and nothing faults.
TEST_F(PositionLinkTest, ABlockShrinkingAndGrowingUnderTheReaderNeverFaults) {
    game_.Make(static_cast<off_t>(CPositionBlock::kSize));
    game_.Write({38, 5.0f, 6.0f});
    const pid_t shrinker = fork();
    ASSERT_GE(shrinker, 0);
    // The forked child loops forever, cutting the object to 16 bytes and growing it back; only the
    // kill below ends it.
    if (shrinker == 0) {
        const int descriptor = shm_open(game_.SystemName().c_str(), O_RDWR, 0);
        for (;;) {
            (void)!ftruncate(descriptor, 16);
            (void)!ftruncate(descriptor, static_cast<off_t>(CPositionBlock::kSize));
        }
    }
    // The reader runs in a separate child, so a signal from touching a cut-off page shows up as a
    // wrong exit instead of killing the test binary. Exit code 2 means the open failed, 3 means a
    // wrong or missing position, and 4 means one kind of read never happened.
    EXPECT_EXIT(
        {
            CPositionLink link;
            if (link.OpenPositionLink(game_.Name(), CPositionLink::EOpen::OpenExisting) != 0) {
                std::_Exit(2);
            }
            // Until both kinds of read have been seen many times over.
            constexpr int kEnough = 2000;
            constexpr int kMostReads = 20'000'000;
            int whole = 0;
            int none = 0;
            for (int read = 0; read < kMostReads && (whole < kEnough || none < kEnough); ++read) {
                CPositionBlock::Bytes block{};
                if (!link.CopyBlock(block)) {
                    ++none;
                    continue;
                }
                // A grown block is zeros where it was cut: the position reads
                // as written or as zeros, never as anything else.
                const auto position = CPositionBlock::Read(block);
                // A copy that succeeds but parses to nothing counts as a failure too.
                if (!position || (position->x != 5.0f && position->x != 0.0f)) {
                    std::_Exit(3);
                }
                ++whole;
            }
            std::_Exit(whole > 0 && none > 0 ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
    // SIGKILL is needed because the shrinker never exits on its own, and waitpid then reaps it.
    kill(shrinker, SIGKILL);
    waitpid(shrinker, nullptr, 0);
}

// Anyone may make a named pipe under the name before Velmora starts.
TEST_F(PositionLinkTest, ANamedPipeInPlaceOfTheBlockIsNoLinkAndNeverWaits) {
    // On Linux, POSIX shared-memory objects appear under /dev/shm, so this path is exactly where
    // the block named game_.Name() would live.
    const std::string path = "/dev/shm/" + game_.Name();
    // A blocking open of a named pipe waits for the other end to appear, so a link that opened it
    // that way would hang instead of returning.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            // Bounds a hanging open; a prompt answer ends long before.
            constexpr unsigned kHangSeconds = 20;
            alarm(kHangSeconds);
            for (auto mode :
                 {CPositionLink::EOpen::OpenOrCreate, CPositionLink::EOpen::OpenExisting}) {
                CPositionLink link;
                CPositionBlock::Bytes block{};
                // Each mode must return -1, leave the link closed and refuse a copy; any of these
                // going the other way exits with 1.
                if (link.OpenPositionLink(game_.Name(), mode) != -1 || link.IsOpen() ||
                    link.CopyBlock(block)) {
                    std::_Exit(1);
                }
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    struct stat status {};
    // lstat, which does not follow links, confirms the pipe is still in place afterwards, so the
    // link neither removed nor replaced it.
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    unlink(path.c_str());
}

TEST_F(PositionLinkTest, ABlockShrunkAfterOpeningIsNotReadAnyMore) {
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    const int descriptor = shm_open(game_.SystemName().c_str(), O_RDWR, 0);
    ASSERT_GE(descriptor, 0);
    // The object is cut to 16 bytes while the link is still open.
    ASSERT_EQ(ftruncate(descriptor, 16), 0);
    close(descriptor);
    // Copying would fault past the end of the object: the link refuses instead.
    EXPECT_FALSE(ReadThrough(link).has_value());
}

TEST_F(PositionLinkTest, NotANumberIsReadButGivesNoCanvasPoint) {
    game_.Make(static_cast<off_t>(CPositionBlock::kSize));
    // NaN is written as x to show that Read passes it through and ToCanvas is where it gets
    // rejected.
    game_.Write({38, std::nanf(""), 10.0f});
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    const auto read = ReadThrough(link);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(std::isnan(read->x));
    EXPECT_FALSE(CPositionTable::Standard().ToCanvas(*read).has_value());
}

TEST_F(PositionLinkTest, OpeningAnExistingBlockOnlyNeverCreatesOne) {
    CPositionLink link;
    // Opening in OpenExisting mode on a missing object fails with -1, and the object still does
    // not exist afterwards.
    EXPECT_EQ(link.OpenPositionLink(game_.Name(), CPositionLink::EOpen::OpenExisting), -1);
    EXPECT_FALSE(game_.Exists());
}

TEST_F(PositionLinkTest, NamesThatAreNoPlainNameAreRefused) {
    CPositionLink link;
    // Each of these names is refused: empty, containing a slash, "..", and containing a space.
    for (const char* name : {"", "a/b", "..", "with space"}) {
        EXPECT_EQ(link.OpenPositionLink(name), -1) << name;
    }
    // After only refused names the link stays closed.
    EXPECT_FALSE(link.IsOpen());
}

TEST_F(PositionLinkTest, ClosingRemovesTheBlockMadeHereWhenNobodyElseUsesIt) {
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    ASSERT_TRUE(link.Created());
    // This link created the object and nothing else holds it, so closing unlinks it.
    link.ClosePositionLink();
    EXPECT_FALSE(link.IsOpen());
    CPositionBlock::Bytes block{};
    EXPECT_FALSE(link.CopyBlock(block));
    link.ClosePositionLink(); // twice is harmless
    EXPECT_FALSE(game_.Exists());
}

TEST_F(PositionLinkTest, ClosingLeavesABlockItDidNotMake) {
    // Make runs before the open, so the link did not create the object and closing must leave it.
    game_.Make(static_cast<off_t>(CPositionBlock::kSize));
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    link.ClosePositionLink();
    EXPECT_TRUE(game_.Exists());
}

// Holds the block open in a child process until released.
class CChildHolder {
public:
    // Two pipes are used. The child writes 'y' or 'n' on ready to say whether it could open the
    // object, then blocks reading release until the parent closes its write end.
    explicit CChildHolder(const std::string& systemName) {
        int ready[2];
        int release[2];
        // If a pipe cannot be made, no child is started and Holding() stays false.
        if (pipe(ready) != 0 || pipe(release) != 0) {
            return;
        }
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            // The child closes its copy of release's write end, so its read sees end-of-file once
            // the parent closes its own copy.
            close(release[1]);
            const int descriptor = shm_open(systemName.c_str(), O_RDONLY, 0);
            const char held = descriptor >= 0 ? 'y' : 'n';
            (void)!write(ready[1], &held, 1);
            char ignored = 0;
            (void)!read(release[0], &ignored, 1); // until the parent closes its end
            // _Exit skips exit handlers and the test framework's teardown in this forked copy of
            // the test process.
            std::_Exit(0);
        }
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char held = 'n';
        // This blocks until the child answers, so whether the object is held is settled before the
        // constructor returns.
        holding_ = read(ready[0], &held, 1) == 1 && held == 'y';
        close(ready[0]);
    }
    // Closing release_ must come before waitpid: the child only ends when its read returns, so
    // waiting first would never finish.
    ~CChildHolder() {
        if (release_ >= 0) {
            close(release_);
        }
        if (child_ > 0) {
            waitpid(child_, nullptr, 0);
        }
    }
    CChildHolder(const CChildHolder&) = delete;
    CChildHolder& operator=(const CChildHolder&) = delete;
    bool Holding() const { return holding_; }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

// The game (or a second Velmora) may use the block made here: it stays.
TEST_F(PositionLinkTest, ClosingLeavesTheBlockMadeHereWhileAnotherUsesIt) {
    struct Case {
        const char* user;
        // Each hold starts using the object and returns a function that stops using it again.
        std::function<std::function<void()>(const std::string&)> hold; // gives the release
    };
    const std::vector<Case> cases = {
        {"a descriptor of this process",
         [](const std::string& name) {
             const int descriptor = shm_open(name.c_str(), O_RDONLY, 0);
             EXPECT_GE(descriptor, 0);
             return std::function<void()>([descriptor] { close(descriptor); });
         }},
        {"a mapping whose descriptor is closed",
         [](const std::string& name) {
             const int descriptor = shm_open(name.c_str(), O_RDONLY, 0);
             // The mapping keeps the object in use even after its descriptor is closed on the next
             // line.
             void* view =
                 mmap(nullptr, CPositionBlock::kSize, PROT_READ, MAP_SHARED, descriptor, 0);
             close(descriptor);
             EXPECT_NE(view, MAP_FAILED);
             return std::function<void()>([view] { munmap(view, CPositionBlock::kSize); });
         }},
        {"another process",
         [](const std::string& name) {
             // A shared_ptr is used because std::function needs a copyable callable and
             // CChildHolder cannot be copied; reset runs the destructor, which releases the child.
             auto holder = std::make_shared<CChildHolder>(name);
             EXPECT_TRUE(holder->Holding());
             return std::function<void()>([holder]() mutable { holder.reset(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        CPositionLink link;
        ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
        ASSERT_TRUE(link.Created());
        // The hold starts after the link has created the object and before the link closes.
        const std::function<void()> release = c.hold(game_.SystemName());
        link.ClosePositionLink();
        EXPECT_TRUE(game_.Exists());
        release();
        // The object is unlinked here so the next case starts with no object and the link creates
        // it again, which the Created check above requires.
        shm_unlink(game_.SystemName().c_str());
    }
}

} // namespace
} // namespace velmora
