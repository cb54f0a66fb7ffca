// Two launches of the game itself on one data folder, from the start-up gate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/services/HubFixture.hpp"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> ReadDump(const fs::path& file) {
    std::map<std::string, std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto t1 = line.find('\t');
        auto t2 = line.find('\t', t1 + 1);
        if (t1 != std::string::npos && t2 != std::string::npos) out[line.substr(0, t1)] = line.substr(t2 + 1);
    }
    return out;
}

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// `answers` runs first: the start-up gate's questions, when the launch has any.
int Launch(const hubtest::TempDir& dir, const std::string& name, const std::string& answers = "") {
    fs::path script = dir.path / (name + ".txt");
    std::ofstream(script) << answers << "seconds 3\n"
                          << "dump-prefs " << (dir.path / (name + "-prefs.txt")).string() << "\n"
                          << "dump-objects " << (dir.path / (name + "-objects.txt")).string() << "\n";
    std::string cmd = std::string("'") + VELLOP_BINARY + "' --headless --scene 0 --clock 2026-05-01T10:00:00 --data-dir '" +
                      (dir.path / "data").string() + "' --script '" + script.string() + "' >/dev/null 2>&1";
    return std::system(cmd.c_str());
}

TEST(TwoStarts, AFreshInstallReachesTheTutorialThenASecondLaunchTheHouseAndBothStartsLogInOrder) {
    hubtest::TempDir dir("two-starts");
    // A fresh install asks the year of birth and the consent; the second launch asks nothing.
    const std::string gate = "frames 10\n"
                             "tap-object GDPRController/AgeScreen/DownArrow\n"
                             "frames 40\n"
                             "tap-object GDPRController/AgeScreen/ConfirmButton\n"
                             "frames 10\n"
                             "tap-object ConsentForm/Button1\n";
    ASSERT_EQ(Launch(dir, "first", gate), 0);
    auto first = ReadDump(dir.path / "first-prefs.txt");
    EXPECT_EQ(first["Sesija"], "1");
    EXPECT_EQ(first["PrviPut"], "sad");
    EXPECT_EQ(first["TutorialShown"], "aaa");
    EXPECT_EQ(first["brojKoina"], "0");
    EXPECT_EQ(first["LeftToSleep"], "0");
    EXPECT_EQ(first["language"], "Engleski");
    EXPECT_EQ(first["userAgePrefsKey"], "18");
    EXPECT_EQ(Lines(dir.path / "data" / "consent.txt"), std::vector<std::string>{"personalised"});
    EXPECT_FALSE(first["OldExitTime"].empty());
    EXPECT_FALSE(first["VremePrvogPaljenjaRetention"].empty());
    EXPECT_TRUE(Contains(Lines(dir.path / "first-objects.txt"), "0LivingRoom"));
    EXPECT_TRUE(Contains(Lines(dir.path / "first-objects.txt"), "SkipTutorialBut")) << "the first start is the tutorial";

    // Before the second launch the remote configuration turns on the device
    // segmentation and this machine's cloud function says it is a high-value device.
    std::ofstream(dir.path / "data" / "remote_config.json") << R"({"cloud_function_enabled": true})";
    std::ofstream(dir.path / "data" / "settings.xml")
        << R"(<settings><setting name="desktop_cloud_function_reply">true</setting></settings>)";
    const std::string early = "frames 20\ndump-objects " + (dir.path / "second-gate.txt").string() + "\n";
    ASSERT_EQ(Launch(dir, "second", early), 0);
    EXPECT_FALSE(Contains(Lines(dir.path / "second-gate.txt"), "AgeScreen")) << "the age is asked once";
    EXPECT_FALSE(Contains(Lines(dir.path / "second-gate.txt"), "ConsentForm")) << "consent is asked once";
    EXPECT_EQ(ReadDump(dir.path / "second-prefs.txt")["userAgePrefsKey"], "18");
    auto second = ReadDump(dir.path / "second-prefs.txt");
    EXPECT_EQ(second["Sesija"], "2");
    EXPECT_EQ(second["kolicinaNamirnicaPotions"], first["kolicinaNamirnicaPotions"]) << "one gift only";
    EXPECT_EQ(second["DeviceSegmentationComplete"], "true");
    EXPECT_TRUE(Contains(Lines(dir.path / "second-objects.txt"), "0LivingRoom"));
    EXPECT_FALSE(Contains(Lines(dir.path / "second-objects.txt"), "SkipTutorialBut")) << "the second is the house";

    std::vector<std::string> expected = {
        R"({"service":"analytics","event":"ftu1_2_loading_screen_imp"})",
        R"({"service":"analytics","event":"ftu1_6_loading_screen_imp"})",
        R"({"service":"analytics","event":"ftu1_7_tut_1_imp"})",
        R"({"service":"analytics","event":"Tutorial_Step_01_Tutorial_Started"})",
        R"({"service":"analytics","event":"device_high_ltv_world"})",
        R"({"service":"attribution","event":"device_high_ltv_world"})",
    };
    EXPECT_EQ(Lines(dir.path / "data" / "analytics.jsonl"), expected);
}

}  // namespace
