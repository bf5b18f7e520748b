/*
 * Finds the test data folders from build-time macros and reads recorded documents from them. A
 * missing folder or file marks the current test as failed with ADD_FAILURE and gives an empty
 * result, so the test keeps running. ReadFrom and NamesIn serve both sets of recorded documents.
 * MakeTempDir gives out numbered folders under one root for each process.
 */
#include "support/Fixtures.h"

#include "core/text/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace velmora::test {

std::filesystem::path FixturesDir() {
    return VELMORA_FIXTURES_DIR;
}

namespace {

// The folder is checked first, so a missing checkout gives a message naming the expected location;
// where is used only in that message.
std::string ReadFrom(const std::filesystem::path& dir, const std::string& name, const char* where) {
    const auto path = dir / name;
    if (!std::filesystem::is_directory(dir)) {
        ADD_FAILURE() << "The recorded documents are missing: expected the folder " << dir << " ("
                      << where << " beside the repository).";
        return {};
    }
    // 64u << 20 is 67,108,864 bytes, that is 64 MiB, passed to ReadFileBytes as the size bound.
    auto bytes = ReadFileBytes(path, 64u << 20);
    if (!bytes) {
        ADD_FAILURE() << "Cannot read the recorded document " << path;
        return {};
    }
    return *bytes;
}

std::vector<std::string> NamesIn(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overload does not throw. A missing folder just yields no entries, and that is
    // reported below as no documents found.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    if (names.empty()) {
        ADD_FAILURE() << "No recorded documents named " << prefix << "* in " << dir;
    }
    // Directory order is unspecified, so the names are sorted to give tests a stable order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::string ReadFixture(const std::string& name) {
    return ReadFrom(FixturesDir(), name, "shared/fixtures/api-v1");
}

std::vector<std::string> FixtureNames(const std::string& prefix) {
    return NamesIn(FixturesDir(), prefix);
}

std::filesystem::path FixturesV2Dir() {
    return VELMORA_FIXTURES_V2_DIR;
}

std::string ReadV2Fixture(const std::string& name) {
    return ReadFrom(FixturesV2Dir(), name, "shared/fixtures/api-v2");
}

std::vector<std::string> V2FixtureNames(const std::string& prefix) {
    return NamesIn(FixturesV2Dir(), prefix);
}

std::filesystem::path SharedDataDir() {
    return VELMORA_SHARED_DATA_DIR;
}

std::filesystem::path DataDir() {
    return VELMORA_DATA_DIR;
}

std::filesystem::path RuntimeDir() {
    return VELMORA_RUNTIME_DIR;
}

namespace {
// One folder per test process for everything MakeTempDir hands out; it goes
// away when the process ends.
class CTempRoot {
public:
    // The pid in the folder name keeps test processes running side by side apart; remove_all first
    // clears anything left by an earlier process with the same pid.
    CTempRoot()
        : path_(std::filesystem::temp_directory_path() /
                ("velmora-test-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // The error_code form keeps the destructor from throwing during exit.
    ~CTempRoot() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
} // namespace

std::filesystem::path MakeTempDir(const std::string& tag) {
    // As a function-local static, root is built on the first call and removed when the process
    // exits.
    static const CTempRoot root;
    static std::atomic<int> counter{0};
    // The atomic counter gives each call its own folder, for example tag "cache" gives cache-0,
    // then cache-1.
    const auto dir = root.Path() / (tag + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace velmora::test
