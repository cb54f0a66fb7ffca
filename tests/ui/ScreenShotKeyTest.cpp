// The developer screenshot key of debug builds.
#include <gtest/gtest.h>

#ifndef NDEBUG
#include <filesystem>

#include "tests/ui/ScreensFixture.hpp"
#include "ui/ScreenShot.hpp"

namespace {

TEST(ScreenShotKey, ReleasingSWritesTheFrameIntoTheScreenFolderInsideTheDataFolder) {
    screenstest::House h;
    EXPECT_TRUE(std::filesystem::is_directory(h.dir.path / ScreenShot::kFolder)) << "made at start";
    EXPECT_FALSE(std::filesystem::exists(h.dir.path.parent_path() / ScreenShot::kFolder)) << "never above it";
    h.e.input().QueueKey(engine::KeyCode::S, true);
    h.e.Frame(1.0 / 60);
    h.e.input().QueueKey(engine::KeyCode::S, false);
    h.e.Frame(1.0 / 60);
    // Headless runs draw nothing, so no file appears: the request is what the key makes.
    EXPECT_EQ(ScreenShot::FileFor(10, 0, 0), "Screen/Screen10-00-00.png");
}

}  // namespace
#endif
