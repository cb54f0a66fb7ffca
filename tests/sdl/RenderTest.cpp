/*
 * Runs the game as a separate process on a small script and judges it by its exit code and the PNG
 * it leaves behind. Each test makes a scratch folder, writes the script there, passes it to the
 * game with a data folder beside it, and checks the exit code before looking at any picture. One
 * stored reference picture serves twice: as the exact result expected of an untouched scene, and
 * as the "before" that a tap must visibly change.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Image {
    int width = 0, height = 0;
    // Four bytes a pixel, row after row from the top with no padding, so pixel (x, y) starts at (y
    // * width + x) * 4.
    std::vector<unsigned char> rgba;
};

bool LoadPng(const fs::path& p, Image& img) {
    int n = 0;
    unsigned char* px = stbi_load(p.c_str(), &img.width, &img.height, &n, 4);
    if (!px) return false;
    img.rgba.assign(px, px + std::size_t(img.width) * std::size_t(img.height) * 4);
    stbi_image_free(px);
    return true;
}

int RunGame(const std::string& args) {
    std::string cmd = std::string(VELLOP_BINARY) + " " + args + " 2>/dev/null";
    int status = std::system(cmd.c_str());
    // -1 stands for a game that did not exit normally; it can't be mistaken for an exit code,
    // which is 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Dir {
    // One path per process, emptied on construction and deleted on destruction, so tests in the
    // same process can reuse it one after another but not at once.
    fs::path path = fs::temp_directory_path() / ("vellop-render-" + std::to_string(::getpid()));
    Dir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Dir() { fs::remove_all(path); }
};

// The test scene drawn offscreen is the same picture, pixel for pixel, on every run.
TEST(OffscreenRender, TestSceneMatchesTheReferencePicture) {
    Dir dir;
    fs::path shot = dir.path / "shot.png";
    std::ofstream(dir.path / "s.txt") << "frames 30\nscreenshot " << shot.string() << "\n";
    ASSERT_EQ(RunGame("--offscreen --scene 100 --data-dir " + (dir.path / "data").string() + " --script " + (dir.path / "s.txt").string()), 0);
    Image actual, expected;
    ASSERT_TRUE(LoadPng(shot, actual)) << "no screenshot written";
    ASSERT_TRUE(LoadPng(fs::path(VELLOP_FIXTURES) / "sdl_test_scene.png", expected));
    // Equal dimensions must be asserted before the loop, which indexes both pictures with one
    // offset.
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    std::size_t differing = 0;
    // A pixel counts once however many of its channels differ, and alpha is compared too.
    for (std::size_t i = 0; i < actual.rgba.size(); i += 4)
        if (std::memcmp(&actual.rgba[i], &expected.rgba[i], 4) != 0) differing++;
    // Copied out of the scratch folder because `dir` deletes that when the test ends. Overwriting
    // keeps a picture left by an earlier failure from making the copy throw.
    if (differing) fs::copy_file(shot, fs::temp_directory_path() / "vellop-render-actual.png", fs::copy_options::overwrite_existing);
    EXPECT_EQ(differing, 0u) << "pixels differ; the picture drawn is in " << (fs::temp_directory_path() / "vellop-render-actual.png");
}

TEST(OffscreenRender, ATapChangesWhatIsDrawn) {
    Dir dir;
    // The tap comes after the same 30 frames that the reference test waits, then 28 more pass
    // before the shot.
    std::ofstream(dir.path / "s.txt") << "frames 30\ntap-object Pet\nframes 28\nscreenshot " << (dir.path / "after.png").string()
                                      << "\n";
    ASSERT_EQ(RunGame("--offscreen --scene 100 --data-dir " + (dir.path / "data").string() + " --script " + (dir.path / "s.txt").string()), 0);
    Image after, before;
    ASSERT_TRUE(LoadPng(dir.path / "after.png", after));
    ASSERT_TRUE(LoadPng(fs::path(VELLOP_FIXTURES) / "sdl_test_scene.png", before));
    ASSERT_EQ(after.rgba.size(), before.rgba.size());
    // The label row reads "Taps: 1" now; compare the band where it is drawn.
    int y0 = 355, y1 = 410;
    // Counts pixels in the band whose colour changed, ignoring alpha. With a width of 540, pixel
    // (10, 355) is at byte (355 * 540 + 10) * 4 = 766840.
    std::size_t changed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < after.width; ++x) {
            std::size_t i = (std::size_t(y) * std::size_t(after.width) + std::size_t(x)) * 4;
            if (std::memcmp(&after.rgba[i], &before.rgba[i], 3) != 0) changed++;
        }
    EXPECT_GT(changed, 20u);
}

TEST(OffscreenRender, ScreenshotCommandNeedsAWritablePlace) {
    Dir dir;
    std::ofstream(dir.path / "s.txt") << "screenshot /nonexistent-folder/x.png\n";
    // The screenshot's folder does not exist, so the write fails and the game must report it with
    // exit code 2.
    EXPECT_EQ(RunGame("--offscreen --scene 100 --data-dir " + (dir.path / "data").string() + " --script " + (dir.path / "s.txt").string()), 2);
    std::ofstream(dir.path / "h.txt") << "screenshot " << (dir.path / "x.png").string() << "\n";
    EXPECT_EQ(RunGame("--headless --scene 100 --data-dir " + (dir.path / "data").string() + " --script " + (dir.path / "h.txt").string()), 0)
        << "a script shared with offscreen runs also runs headless";
    EXPECT_FALSE(std::filesystem::exists(dir.path / "x.png")) << "the headless runner draws nothing to keep";
}

}  // namespace
