// The main of every test program: the tests run in a home of their own, so
// none reads or writes the settings, data, caches or current folder of the
// person or machine running them.
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void SetFolder(const char* variable, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    setenv(variable, folder.c_str(), 1);
}

// HOME and the XDG folders below one fresh folder, which also becomes the
// current folder.
void UsePrivateHome() {
    const auto home = velmora::test::MakeTempDir("home");
    SetFolder("HOME", home);
    SetFolder("XDG_CONFIG_HOME", home / ".config");
    SetFolder("XDG_DATA_HOME", home / ".local/share");
    SetFolder("XDG_CACHE_HOME", home / ".cache");
    SetFolder("XDG_STATE_HOME", home / ".local/state");
    SetFolder("XDG_CONFIG_DIRS", home / "etc-xdg");
    SetFolder("XDG_DATA_DIRS", home / "usr-share");
    SetFolder("XDG_RUNTIME_DIR", home / "run");
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    const auto work = home / "work";
    std::filesystem::create_directories(work);
    std::filesystem::current_path(work);
}

} // namespace

int main(int argc, char** argv) {
    UsePrivateHome();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
