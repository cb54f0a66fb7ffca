// Two launches of the game itself on one data folder, from the start-up gate.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/services/HubFixture.hpp"

namespace {

namespace fs = std::filesystem;

// A dump line is a name, a middle column that is dropped, and a value, parted by tabs. Further
// tabs stay in the value, a line with fewer than two is skipped, and a file that cannot be opened
// gives an empty map.
std::map<std::string, std::string> ReadDump(const fs::path& file) {
    std::map<std::string, std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto t1 = line.find('\t');
        // With no first tab, the position wraps round to 0 and the search is harmless; the test
        // below then rejects the line.
        auto t2 = line.find('\t', t1 + 1);
        if (t1 != std::string::npos && t2 != std::string::npos) out[line.substr(0, t1)] = line.substr(t2 + 1);
    }
    return out;
}

// A file that is not there yet gives an empty list, which the wait for the first copy's log relies
// on.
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
    // The stream is a temporary and is closed at the end of this statement, so the script is
    // complete on disk before the game starts. Both dumps are taken after three seconds of play.
    std::ofstream(script) << answers << "seconds 3\n"
                          << "dump-prefs " << (dir.path / (name + "-prefs.txt")).string() << "\n"
                          << "dump-objects " << (dir.path / (name + "-objects.txt")).string() << "\n";
    // The clock is fixed so that stored dates and sessions do not depend on the day the test runs.
    // Paths are quoted for the shell, and the game's output is thrown away.
    std::string cmd = std::string("'") + VELLOP_BINARY + "' --headless --scene 0 --clock 2026-05-01T10:00:00 --data-dir '" +
                      (dir.path / "data").string() + "' --script '" + script.string() + "' >/dev/null 2>&1";
    return std::system(cmd.c_str());
}

TEST(TwoStarts, AFreshInstallReachesTheTutorialThenASecondLaunchTheHouseAndBothStartsLogInOrder) {
    // The gate script answers the age screen and then the consent form, with frames between the
    // taps so that each screen is up before it is touched.
    hubtest::TempDir dir("two-starts");
    // A fresh install asks the year of birth and the consent; the second launch asks nothing.
    const std::string gate = "frames 10\n"
                             "tap-object GDPRController/AgeScreen/DownArrow\n"
                             "frames 40\n"
                             "tap-object GDPRController/AgeScreen/ConfirmButton\n"
                             "frames 10\n"
                             "tap-object ConsentForm/Button1\n";
    ASSERT_EQ(Launch(dir, "first", gate), 0);
    // Read before the second launch, whose values are compared with these.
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
    // Written between the launches, into the folder the first one created, so the segmentation can
    // just show up in the second.
    std::ofstream(dir.path / "data" / "settings.xml")
        << R"(<settings><setting name="desktop_cloud_function_reply">true</setting></settings>)";
    // The dump after 20 frames catches the moment when the gate's questions would be on screen;
    // the one after three seconds would come too late to see them.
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
    // The living room is present in both launches, so the skip button is what tells the tutorial
    // from the house.
    EXPECT_FALSE(Contains(Lines(dir.path / "second-objects.txt"), "SkipTutorialBut")) << "the second is the house";

    // The file keeps growing over both launches: the first four lines come from the first start,
    // the last two from the second. The device event is there twice because it goes to two
    // services.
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

// Every name under a folder with its size and change time: what "touching nothing" keeps.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    // The change time is kept to the nanosecond, so rewriting a file with the same content is
    // noticed even when its size stays the same. Links are looked at themselves and not followed.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        out[e.path().string()] = std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
                                 std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_mode);
    }
    return out;
}

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the same environment.
extern "C" char** environ;

TEST(TwoStarts, ASecondCopyOnTheSameDataFolderSaysTheGameRunsAndTouchesNothing) {
    hubtest::TempDir dir("second-copy");
    const fs::path data = dir.path / "data";
    // An ordinary run first, so that the folder has real content to guard; its script is used
    // again for the second copy.
    ASSERT_EQ(Launch(dir, "before"), 0);
    // The first copy plays on for a long while; once its start scene is up it is
    // stopped where it stands, holding the folder and writing nothing meanwhile.
    const fs::path script = dir.path / "long.txt";
    {
        std::ofstream out(script);
        // Twenty hours of game time in all, enough that the script is not used up before the
        // process is stopped.
        for (int i = 0; i < 20; ++i) out << "seconds 3600\n";
    }
    const fs::path firstLog = dir.path / "first-log.txt";
    // Started with posix_spawn and not through a shell, so the process id is that of the game
    // itself and the signals below reach it.
    const std::string binary = VELLOP_BINARY, dataArg = data.string(), scriptArg = script.string();
    std::vector<std::string> args = {binary,     "--headless", "--scene",  "0",      "--clock", "2026-05-02T10:00:00",
                                     "--data-dir", dataArg,     "--script", scriptArg};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the process
    // has been started. The closing null marks the end of the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, 1, "/dev/null", O_WRONLY, 0);
    // The error output goes to a file, because the loop below reads it to learn when the start
    // scene is loaded.
    posix_spawn_file_actions_addopen(&output, 2, firstLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t first = 0;
    ASSERT_EQ(posix_spawn(&first, binary.c_str(), &output, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&output);
    bool up = false;
    // Waits at most about 20 seconds, 2000 rounds of 10 ms, and leaves as soon as the line
    // appears.
    for (int i = 0; i < 2000 && !up; ++i) {
        up = Contains(Lines(firstLog), "(StartGate) loaded");
        if (!up) ::usleep(10000);
    }
    ASSERT_EQ(::kill(first, SIGSTOP), 0);
    int firstStatus = 0;
    // With WUNTRACED the wait returns for a stopped child as well as for an ended one. The
    // snapshot may be taken just after this, when the first copy can no longer write.
    ASSERT_EQ(::waitpid(first, &firstStatus, WUNTRACED), first);
    ASSERT_TRUE(up && WIFSTOPPED(firstStatus)) << "the first copy did not come up";

    const auto before = Snapshot(data);
    const fs::path err = dir.path / "second-err.txt";
    // Names the same data folder with a valid script, so the held folder is the reason for it to
    // give up.
    const std::string second = "'" + binary + "' --headless --scene 0 --data-dir '" + dataArg + "' --script '" +
                               (dir.path / "before.txt").string() + "' >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(second.c_str());
    // The game has to leave by itself with code 1; being ended by a signal does not count.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_TRUE(Contains(Lines(err), "Vellop is already running.")) << (Lines(err).empty() ? "" : Lines(err)[0]);
    EXPECT_EQ(Snapshot(data), before);

    // However the first copy ends, the folder is free again for the next start.
    ASSERT_EQ(::kill(first, SIGKILL), 0);
    // The kill works on a stopped process too and leaves it no chance to tidy up, so the hold on
    // the folder has to end with the process. Waiting here makes sure it is gone before the next
    // start.
    ASSERT_EQ(::waitpid(first, &firstStatus, 0), first);
    EXPECT_EQ(Launch(dir, "after"), 0);
    // The exit code alone would not show that the game really ran, so its dump must hold something
    // as well.
    EXPECT_FALSE(ReadDump(dir.path / "after-prefs.txt").empty());
}

}  // namespace
