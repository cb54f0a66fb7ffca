// The folders the game keeps in its data folder, after a start of the game itself on a
// folder an earlier version left readable by everyone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/services/HubFixture.hpp"
#include "tests/engine/FileMode.hpp"

namespace {

namespace fs = std::filesystem;

using filetest::Mode;

TEST(DataSubfolders, AStartLeavesEveryFolderOfTheGameToThePlayerAloneAndFollowsNoLink) {
    hubtest::TempDir dir("subfolders");
    const fs::path data = dir.path / "data";
    const fs::path elsewhere = dir.path / "elsewhere";
    for (const fs::path& p : {data, data / "Vellop", data / "cloud", elsewhere}) {
        fs::create_directories(p);
        ASSERT_EQ(::chmod(p.c_str(), 0755), 0);
    }
    // A share folder that is a link to a folder outside: refused, the folder left as it is.
    fs::create_directory_symlink(elsewhere, data / "outbox");
    const fs::path script = dir.path / "start.txt";
    std::ofstream(script) << "set-pref firstTimeUser string aaa\nload-scene 13\nseconds 3\n";
    const std::string cmd = std::string("'") + VELLOP_BINARY +
                            "' --headless --scene 100 --clock 2026-05-01T10:00:00 --data-dir '" + data.string() +
                            "' --script '" + script.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(Mode(data / "Vellop"), 0700u);
    EXPECT_EQ(Mode(data / "cloud"), 0700u);
    EXPECT_TRUE(fs::is_symlink(data / "outbox"));
    EXPECT_EQ(Mode(elsewhere), 0755u);
    // Chosen by its owner, the data folder itself may stay readable: nobody else can change it.
    EXPECT_EQ(Mode(data), 0755u);
}

}  // namespace
