/*
 * Checks which folder is chosen for user data and how it is created. DefaultDataFolder asks for
 * variables through a callback, so each case brings its own environment and the one of the process
 * stays out of it. CreatePrivateFolder works on real temporary directories, whose permission bits
 * are then read back from the file system.
 */
#include "engine/DataFolder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>

namespace {

struct EnvCase {
    const char* what;
    std::map<std::string, std::string> env;
    const char* expected;  // nullptr: no folder
};

class DataFolderRule : public ::testing::TestWithParam<EnvCase> {};

TEST_P(DataFolderRule, FollowsTheXdgRule) {
    const EnvCase& c = GetParam();
    // A missing variable gives null and an empty one gives "", so the rule can be tried on both.
    // The pointer leads into the case's own map, which outlives the call.
    auto lookup = [&](const char* name) -> const char* {
        auto it = c.env.find(name);
        return it == c.env.end() ? nullptr : it->second.c_str();
    };
    const auto dir = engine::DefaultDataFolder("Vellop", lookup);
    if (!c.expected) {
        // The message is built only when the check fails, which is just when dir holds a value to
        // print.
        EXPECT_FALSE(dir.has_value()) << c.what << ": " << dir->string();
    } else {
        ASSERT_TRUE(dir.has_value()) << c.what;
        EXPECT_EQ(dir->string(), c.expected) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DataFolderRule,
    ::testing::Values(
        EnvCase{"absolute XDG_DATA_HOME wins", {{"XDG_DATA_HOME", "/srv/data"}, {"HOME", "/home/ana"}}, "/srv/data/Vellop"},
        EnvCase{"empty XDG_DATA_HOME counts as unset", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ana"}},
                "/home/ana/.local/share/Vellop"},
        EnvCase{"relative XDG_DATA_HOME counts as unset", {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ana"}},
                "/home/ana/.local/share/Vellop"},
        EnvCase{"dot-relative XDG_DATA_HOME counts as unset", {{"XDG_DATA_HOME", "./x"}, {"HOME", "/home/ana"}},
                "/home/ana/.local/share/Vellop"},
        EnvCase{"unset XDG_DATA_HOME", {{"HOME", "/home/ana"}}, "/home/ana/.local/share/Vellop"},
        EnvCase{"nothing set", {}, nullptr},
        EnvCase{"empty HOME and XDG_DATA_HOME", {{"XDG_DATA_HOME", ""}, {"HOME", ""}}, nullptr},
        EnvCase{"relative HOME", {{"HOME", "ana"}}, nullptr}));

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // literal.
        char tmpl[] = "/tmp/vellop-datafolder-XXXXXX";
        path = ::mkdtemp(tmpl);
    }
    ~TempDir() {
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

mode_t Mode(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // Keeps the nine permission bits and drops the file type and the special bits.
    return st.st_mode & 0777;
}

TEST(CreatePrivateFolder, EveryFolderItMakesIsTheUsersAlone) {
    TempDir t;
    const mode_t old = ::umask(0);  // the widest umask: the modes must come from the call itself
    std::error_code ec;
    const auto leaf = t.path / "share" / "Vellop";
    const bool made = engine::CreatePrivateFolder(leaf, ec);
    ::umask(old);
    // Asserted only once the umask, which the whole process shares, is back, because a failed
    // ASSERT leaves the test at once.
    ASSERT_TRUE(made) << ec.message();
    // The folder made on the way counts as much as the leaf.
    EXPECT_EQ(Mode(t.path / "share"), 0700u);
    EXPECT_EQ(Mode(leaf), 0700u);
}

TEST(CreatePrivateFolder, LeavesAnExistingFolderAsItIs) {
    TempDir t;
    ::chmod(t.path.c_str(), 0755);
    std::error_code ec;
    EXPECT_TRUE(engine::CreatePrivateFolder(t.path, ec)) << ec.message();
    EXPECT_EQ(Mode(t.path), 0755u);
}

TEST(CreatePrivateFolder, AFileInTheWayIsAnError) {
    TempDir t;
    // The temporary stream closes at the end of this statement, so the file is there before the
    // call.
    std::ofstream(t.path / "taken") << "x";
    std::error_code ec;
    EXPECT_FALSE(engine::CreatePrivateFolder(t.path / "taken" / "Vellop", ec));
    EXPECT_TRUE(ec);
}

}  // namespace
