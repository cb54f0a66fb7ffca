// The level map's name plate, drawn offscreen as a player opens it: the caption that
// says which level unlocks what reads clearly against the plate behind it.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder is named by process id, so test processes running side by side stay apart. Within one
// process the name is always the same: a second Dir made while one is alive would wipe the first
// one's files.
struct Dir {
    fs::path path = fs::temp_directory_path() / ("vellop-plate-" + std::to_string(::getpid()));
    Dir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Dir() { fs::remove_all(path); }
};

// Relative luminance of an sRGB colour.
double Luminance(const unsigned char* px) {
    // Undoes the sRGB curve for one channel: a straight line near black, a power curve above it. 0
    // gives 0 and 255 gives 1, so white's weighted sum is 1.
    auto lin = [](unsigned char c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(px[0]) + 0.7152 * lin(px[1]) + 0.0722 * lin(px[2]);
}

// The rectangle `dump-texts` gives the object whose path ends in `tail`.
bool TextRect(const fs::path& dump, const std::string& tail, int& x, int& y, int& w, int& h, std::string& text) {
    // A dump that can't be opened yields no lines and so ends in false, like a path that is not
    // found.
    std::ifstream in(dump);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string path, rect;
        std::getline(fields, path, '\t');
        std::getline(fields, text, '\t');
        std::getline(fields, rect);
        // The length check has to come first, since the unsigned subtraction would wrap for a path
        // shorter than `tail`. The first match decides, even if its box turns out empty.
        if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
            std::istringstream(rect) >> x >> y >> w >> h;
            return w > 0 && h > 0;
        }
    }
    return false;
}

class NamePlateCaption : public testing::TestWithParam<const char*> {};

TEST_P(NamePlateCaption, ReadsAgainstThePlate) {
    Dir dir;
    const fs::path shot = dir.path / "map.png", texts = dir.path / "texts.txt";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the game starts.
    std::ofstream(dir.path / "s.txt") << "set-pref firstTimeUser string aaa\nset-pref level int 12\n"
                                      << "set-pref language string " << GetParam() << "\nload-scene 1\nseconds 1\n"
                                      << "tap-object LevelBut\nseconds 2\ntap-object LevelMapButton (13)\nseconds 2\n"
                                      << "screenshot " << shot.string() << "\ndump-texts " << texts.string() << "\n";
    const std::string cmd = std::string(VELLOP_BINARY) + " --offscreen --scene 100 --clock 2026-05-01T10:00:00 --tz UTC" +
                            " --data-dir " + (dir.path / "data").string() + " --script " + (dir.path / "s.txt").string() +
                            " >/dev/null 2>&1";
    // The game's output is thrown away, so the exit status is all that tells a failed run.
    // `system` returns a wait status, which holds an exit code only if WIFEXITED says so.
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    int x = 0, y = 0, w = 0, h = 0;
    std::string caption;
    ASSERT_TRUE(TextRect(texts, "/Plate/UnlockText", x, y, w, h, caption)) << "no caption on the plate";
    int width = 0, height = 0, n = 0;
    // Four channels are asked for whatever the file holds, which the steps of 4 below rely on.
    unsigned char* px = stbi_load(shot.c_str(), &width, &height, &n, 4);
    ASSERT_NE(px, nullptr);
    // The plate is the colour most of the caption's box shows; the ink, the pixel that
    // differs most from it in brightness.
    std::map<unsigned, int> counts;
    std::vector<const unsigned char*> inside;
    // The box is clamped to the picture, so a caption partly off screen is still measured. One
    // wholly outside leaves `inside` empty, and the check below stops before `max_element` is
    // dereferenced on an empty map.
    for (int row = std::max(0, y); row < std::min(height, y + h); ++row)
        for (int col = std::max(0, x); col < std::min(width, x + w); ++col) {
            const unsigned char* p = px + (std::size_t(row) * std::size_t(width) + std::size_t(col)) * 4;
            // Packs the colour as 0xRRGGBB, so 255, 128, 0 counts under 0xFF8000; alpha is left
            // out.
            counts[unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]]++;
            inside.push_back(p);
        }
    ASSERT_FALSE(inside.empty());
    const unsigned plate = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const unsigned char plateRgb[3] = {(unsigned char)(plate >> 16), (unsigned char)(plate >> 8), (unsigned char)plate};
    const double lPlate = Luminance(plateRgb);
    // Starting from the plate means a box of a single colour ends with a ratio of 1 and fails.
    double lInk = lPlate;
    for (const unsigned char* p : inside)
        if (std::fabs(Luminance(p) - lPlate) > std::fabs(lInk - lPlate)) lInk = Luminance(p);
    // `inside` points into this buffer, so it can be freed only after the last luminance is read.
    stbi_image_free(px);
    // Lighter over darker, so light ink and dark ink are judged alike: black on white gives 1.05 /
    // 0.05 = 21.
    const double ratio = (std::max(lInk, lPlate) + 0.05) / (std::min(lInk, lPlate) + 0.05);
    // The contrast that body text is read at comfortably.
    EXPECT_GE(ratio, 4.5) << "\"" << caption << "\" in " << GetParam() << " stands at " << ratio << ":1 against its plate";
}

// Each value is both the language preference written to the script and the test's name suffix, so
// it must keep to characters GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(Languages, NamePlateCaption, testing::Values("Engleski", "Arapski", "Japanski"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
