// The runner's --microphone: a script hears the recording as the capture device's input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Process id plus object address keeps the directories of live instances apart, even between test
// processes running at once. The directory lives as long as the object, so dumps must be read
// before it goes out of scope.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("vellop-listen-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // An earlier process may have had the same id and address; its leftover dumps would
        // otherwise be read as this run's.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// The shell splits args at spaces, so paths in it must contain none. A status that is not a normal
// exit gives -1, which matches neither the 0 nor the 2 the tests expect.
int RunGame(const std::string& args) {
    std::string cmd = std::string(VELLOP_BINARY) + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Matches a whole line or the last part of a path: "Pet/ListenBubble" counts,
// "Pet/BigListenBubble" does not. A dump that was never written reads as false.
bool Lists(const fs::path& dump, const std::string& name) {
    std::ifstream in(dump);
    std::string line;
    while (std::getline(in, line))
        if (line == name || (line.size() > name.size() && line.ends_with("/" + name))) return true;
    return false;
}

// Every quarter second for 12 s: whether the pet listens (its listening object) and
// whether its listen bubble shows (it records).
struct Timeline {
    std::vector<bool> listening, bubble;
};

Timeline Watch(const std::string& microphone) {
    TempDir dir;
    std::ofstream script(dir.path / "script.txt");
    script << "load-scene 1\n";
    const int steps = 48;
    // The wait comes before the dump, so sample i is taken (i + 1) * 0.25 s after the scene load:
    // o0 at 0.25 s, o47 at 12 s.
    for (int i = 0; i < steps; ++i)
        script << "seconds 0.25\ndump-objects " << (dir.path / ("o" + std::to_string(i))).string() << "\n";
    // Flushes the script to disk before the game, a separate process, reads it.
    script.close();
    std::string args = "--headless --scene 1 --clock 2026-05-01T10:00:00 --tz UTC --data-dir " +
                       (dir.path / "data").string() + " --script " + (dir.path / "script.txt").string();
    if (!microphone.empty()) args += " --microphone " + microphone;
    Timeline t;
    EXPECT_EQ(RunGame(args), 0);
    for (int i = 0; i < steps; ++i) {
        fs::path dump = dir.path / ("o" + std::to_string(i));
        t.listening.push_back(Lists(dump, "Obj4Listening"));
        t.bubble.push_back(Lists(dump, "ListenBubble"));
    }
    return t;
}

int Count(const std::vector<bool>& v) { return int(std::count(v.begin(), v.end(), true)); }

}  // namespace

TEST(ListenAndRepeatRunner, TheGivenRecordingIsHeardRecordedAndRepeated) {
    Timeline t = Watch(std::string(VELLOP_FIXTURES) + "/voice_hello.wav");
    // About three seconds of recording (the listen bubble), then the cycle goes on talking
    // without it, and ends.
    const int recording = Count(t.bubble);
    // Three seconds at four samples each make 12; one more or less allows for where the samples
    // fall.
    EXPECT_GE(recording, 11);
    EXPECT_LE(recording, 13);
    // Zero also stands for no bubble at all, which the assertion below rejects before the value is
    // used as an index.
    std::size_t lastBubble = 0;
    for (std::size_t i = 0; i < t.bubble.size(); ++i)
        if (t.bubble[i]) lastBubble = i;
    ASSERT_GT(lastBubble, 0u);
    EXPECT_TRUE(t.listening[lastBubble + 2]) << "talking back";
    bool ended = false;
    for (std::size_t i = lastBubble + 1; i < t.listening.size(); ++i) ended = ended || !t.listening[i];
    EXPECT_TRUE(ended);
}

TEST(ListenAndRepeatRunner, WithoutARecordingTheScriptHearsSilence) {
    Timeline t = Watch("");
    // Without this, a pet that never listened would pass the bubble check too.
    EXPECT_GT(Count(t.listening), 0) << "the pet still listens";
    EXPECT_EQ(Count(t.bubble), 0) << "but never records";
}

TEST(ListenAndRepeatRunner, BadMicrophoneOptionsAreRefused) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // run.
    std::ofstream(dir.path / "noise.txt") << "not a sound\n";
    std::ofstream(dir.path / "script.txt") << "frames 1\n";
    const std::string script = " --script " + (dir.path / "script.txt").string();
    const std::string data = " --data-dir " + (dir.path / "data").string();
    struct Case {
        const char* what;
        std::string args;
    };
    // The last case leaves out data and script so that nothing follows the option that could pass
    // for its file.
    const Case cases[] = {
        {"a missing file", "--headless --microphone " + (dir.path / "none.wav").string() + data + script},
        {"not a WAV file", "--headless --microphone " + (dir.path / "noise.txt").string() + data + script},
        {"a window hears the real microphone",
         "--microphone " + std::string(VELLOP_FIXTURES) + "/voice_hello.wav" + data + script},
        {"no file named", "--headless --microphone"},
    };
    for (const Case& c : cases) EXPECT_EQ(RunGame(c.args), 2) << c.what;
}
