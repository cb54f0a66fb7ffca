/*
 * Checks scenario scripts in two ways. The first tests write a script to a temporary folder,
 * launch the built program on it and judge the exit code, the error text and the files it leaves
 * behind. The later ones feed script text to a runner inside the test process, where the engine's
 * frame count, clock, preferences and components can be read directly. Both share one scale of
 * results: 0 when all held, 1 when an expectation or a touch failed, 2 when the script or an
 * option was refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Scenario.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"
#include "scenes/SceneList.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Gives an empty string when the file cannot be opened, so a dump that was not written shows up as
// a failed comparison in the caller and not as an error here.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of its own for one test. The process id keeps test processes running side by side
// apart, and the object's address keeps two folders alive in one process apart.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("vellop-scenario-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // Process ids and addresses come round again, so a folder left by a run that was cut short
        // could have the same name; it is emptied before use.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// Runs the program through the shell and returns its exit code, handing back its error output when
// asked. The arguments go into the command line as they are, so the shell splits them at blanks.
// The error file is named by process id alone, so calls within one process must follow one
// another, not overlap.
int RunBinary(const std::string& args, std::string* errOut = nullptr) {
    std::string errFile = (fs::temp_directory_path() / ("vellop-err-" + std::to_string(::getpid()))).string();
    std::string cmd = std::string(VELLOP_BINARY) + " " + args + " 2>" + errFile;
    int status = std::system(cmd.c_str());
    // Must come before the removal below, which happens whether or not the caller wanted the text.
    if (errOut) *errOut = ReadAll(errFile);
    fs::remove(errFile);
    // What std::system returns is a wait status with the exit code packed inside it, not the code
    // itself. A program ended by a signal has no exit code and gives -1, which none of the tests
    // expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The test scene's texts, one a line: path, text (line breaks escaped), and a
// rectangle on the 540 x 960 screen that holds it where the scene puts it.
void ExpectTextsAsDrawn(const std::string& dump) {
    // Keyed by object path; the value is the text and its rectangle as left, top, width and
    // height. Two lines with the same path would leave only the later one.
    std::map<std::string, std::pair<std::string, std::array<long, 4>>> seen;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        const auto t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
        // This one check covers both tabs. Without a first tab t1 is npos, t1 + 1 wraps round to
        // 0, and the second search finds nothing either. A failed ASSERT leaves only this
        // function; the calling test goes on.
        ASSERT_NE(t2, std::string::npos) << line;
        std::array<long, 4> r{};
        // A line such as "Title, tab, Hello, tab, 170 200 200 60" gives the path Title, the text
        // Hello and r = {170, 200, 200, 60}. Numbers missing at the end stay 0, which the width
        // and height checks below turn down.
        std::istringstream(line.substr(t2 + 1)) >> r[0] >> r[1] >> r[2] >> r[3];
        seen[line.substr(0, t1)] = {line.substr(t1 + 1, t2 - t1 - 1), r};
    }
    ASSERT_TRUE(seen.count("Title")) << dump;
    ASSERT_TRUE(seen.count("Greetings")) << dump;
    EXPECT_EQ(seen["Title"].first, "Vellop");
    // Looks for a backslash followed by an n, two characters. A raw line break would already have
    // cut the entry in two at getline, and the piece without tabs would have failed above.
    EXPECT_NE(seen["Greetings"].first.find("\\n"), std::string::npos) << "line breaks are escaped";
    for (const auto& [path, entry] : seen) {
        const auto& r = entry.second;
        SCOPED_TRACE(path);
        EXPECT_GT(r[2], 0);
        EXPECT_GT(r[3], 0);
        EXPECT_GE(r[0], 0);
        EXPECT_LE(r[0] + r[2], 540);
        EXPECT_GE(r[1], 0);
        EXPECT_LE(r[1] + r[3], 960);
    }
    // The title sits above the tap counter, which sits above the greetings; the
    // greetings' three lines of 22-pixel letters stand taller than three such letters.
    EXPECT_LT(seen["Title"].second[1] + seen["Title"].second[3], seen["TapLabel"].second[1] + 1);
    // TapLabel is not asserted beforehand. Were it missing, operator[] would add it with a
    // rectangle of zeros, and the title's bottom edge, at least 1, would fail the check against 0
    // + 1.
    EXPECT_LT(seen["TapLabel"].second[1], seen["Greetings"].second[1]);
    // Three lines of 22 pixels make 66, and twice that is 132: the height must lie strictly
    // between, which leaves room for line spacing but not for a fourth, fifth and sixth line.
    EXPECT_GT(seen["Greetings"].second[3], 3 * 22);
    EXPECT_LT(seen["Greetings"].second[3], 3 * 22 * 2);
    // A centred text is centred on the screen's middle (the scene puts them at x = 0).
    EXPECT_NEAR(seen["Title"].second[0] + seen["Title"].second[2] / 2.0, 270, 2);
}

// Runs the fixture script from end to end in the program, then compares what it dumped, and last
// starts the program again on the same data folder to show that the values outlived the first
// process.
TEST(ScenarioBinary, RunsEveryCommandAndLeavesTheStoreCommitted) {
    TempDir dir;
    std::string script = ReadAll(fs::path(VELLOP_FIXTURES) / "scenario_every_command.txt");
    auto replace = [&](const std::string& from, const std::string& to) {
        // Only the first occurrence is replaced. A placeholder that is not in the fixture makes
        // find return npos, and replace then throws, so a renamed placeholder ends the test at
        // once.
        script.replace(script.find(from), from.size(), to);
    };
    replace("PREFS_FILE", (dir.path / "prefs.txt").string());
    replace("OBJECTS_FILE", (dir.path / "objects.txt").string());
    replace("TEXTS_FILE", (dir.path / "texts.txt").string());
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program is started to read it.
    std::ofstream(dir.path / "script.txt") << script;

    std::string err;
    int rc = RunBinary("--headless --scene 100 --data-dir " + (dir.path / "data").string() +
                           " --clock 2026-01-01T10:00:00 --tz Europe/Belgrade --script " +
                           (dir.path / "script.txt").string(),
                       &err);
    ASSERT_EQ(rc, 0) << err;
    // The whole dump is compared, so an extra key, another order or another type name fails as
    // surely as a wrong value. Each line is key, type and value, parted by tabs.
    EXPECT_EQ(ReadAll(dir.path / "prefs.txt"),
              "playerName\tstring\tDear little Vellop\n"
              "testSceneTaps\tint\t13\n"
              "volume\tfloat\t0.25\n");
    std::string objects = ReadAll(dir.path / "objects.txt");
    EXPECT_NE(objects.find("Main Camera\n"), std::string::npos);
    EXPECT_NE(objects.find("Pet\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.path / "data" / "prefs.sqlite"));
    ExpectTextsAsDrawn(ReadAll(dir.path / "texts.txt"));

    // The store was committed at quit: a second run sees the values.
    std::ofstream(dir.path / "check.txt") << "expect-pref testSceneTaps == 13\nexpect-pref volume == 0.25\n";
    // Neither key is set by this second script, so both values can only have come from the store
    // in the data folder.
    EXPECT_EQ(RunBinary("--headless --scene 100 --data-dir " + (dir.path / "data").string() + " --script " +
                        (dir.path / "check.txt").string()),
              0);
}

TEST(ScenarioBinary, AFailedExpectationGivesExitCodeOneAndNamesTheValues) {
    TempDir dir;
    std::ofstream(dir.path / "s.txt") << "set-pref coinsCount int 5\nexpect-pref coinsCount > 7\nexpect-pref gone == 1\n"
                                         "expect-file gone.png\nexpect-no-file prefs.sqlite\n";
    std::string err;
    // The data folder is the temporary folder itself, so the program's prefs.sqlite lies right
    // there and the last expectation, that there is no such file, has to fail.
    EXPECT_EQ(RunBinary("--headless --scene 100 --data-dir " + dir.path.string() + " --script " + (dir.path / "s.txt").string(), &err), 1);
    EXPECT_NE(err.find("line 2: expect-pref coinsCount > 7 failed: actual 5"), std::string::npos) << err;
    EXPECT_NE(err.find("line 3: expect-pref gone == 1 failed: actual (no such key)"), std::string::npos) << err;
    EXPECT_NE(err.find("line 4: expect-file gone.png failed: the file is not there"), std::string::npos) << err;
    EXPECT_NE(err.find("line 5: expect-no-file prefs.sqlite failed: the file is there"), std::string::npos) << err;
}

// The script's lines after the restart run in the restarted game: the value set before it is
// expected again, and the objects dumped are those of the start scene, not of scene 100. The
// 172800 seconds are two days of 86400.
TEST(ScenarioBinary, ARestartStartsTheGameAgainFromItsStartSceneOnTheSameData) {
    TempDir dir;
    // The test scene to begin with; the restarted game comes up in the start scene as a
    // player's would, so its second half sees the entry screen's hub and the kept store.
    std::ofstream(dir.path / "script.txt") << "set-pref kept int 7\n"
                                              "restart 172800\n"
                                              "expect-pref kept == 7\n"
                                              "frames 10\n"
                                              "dump-objects "
                                           << (dir.path / "objects.txt").string() << "\n";
    std::string err;
    EXPECT_EQ(RunBinary("--headless --scene 100 --clock 2026-05-01T10:00:00 --tz UTC --data-dir " +
                            (dir.path / "data").string() + " --script " + (dir.path / "script.txt").string(),
                        &err),
              0)
        << err;
    EXPECT_NE(ReadAll(dir.path / "objects.txt").find("GDPRController"), std::string::npos) << "started from scene 0";
    // A failed expectation before the restart ends the run there.
    std::ofstream(dir.path / "fail.txt") << "expect-pref nothing == 1\nrestart\ndump-objects "
                                         << (dir.path / "after.txt").string() << "\n";
    EXPECT_EQ(RunBinary("--headless --scene 100 --data-dir " + (dir.path / "data").string() + " --script " +
                            (dir.path / "fail.txt").string(),
                        &err),
              1);
    // The dump stands after the restart, so its absence shows that the run ended there. Without a
    // restart the lines after a failed expectation would still be run.
    EXPECT_FALSE(fs::exists(dir.path / "after.txt"));
}

// Each option is wrong in one way only, and each must end the program with 2, the code for refused
// input, not 1, the code for a failed expectation.
TEST(ScenarioBinary, BadOptionsAreRefused) {
    TempDir dir;
    // Every run has its own data folder: no test touches the player's.
    const std::string data = " --data-dir " + (dir.path / "data").string();
    std::ofstream(dir.path / "empty.txt") << "";
    // The first three cases name a script that exists, so that a missing script is not what they
    // are refused for. The last one alone names a path that is not there.
    const std::string script = " --script " + (dir.path / "empty.txt").string();
    EXPECT_EQ(RunBinary("--headless --tz Mars/Olympus" + data + script), 2);
    EXPECT_EQ(RunBinary("--headless --clock yesterday" + data + script), 2);
    EXPECT_EQ(RunBinary("--headless --scene 77" + data + script), 2);
    EXPECT_EQ(RunBinary("--headless --scene 100 --script /nonexistent/script.txt" + data), 2);
}

// A script is refused by its kind and size as well as by its absence. A folder and a device are
// both turned down as not regular files, and the device matters most: reading /dev/zero would
// never come to an end.
TEST(ScenarioBinary, AScriptMustBeAReadableFileOfBoundedSize) {
    TempDir dir;
    const fs::path big = dir.path / "big.txt";
    {
        std::ofstream out(big);
        const std::string line = "frames 0\n";
        // The limit is 1048576 bytes and a line has 9. The division gives 116508, and counting
        // from 0 up to and including it writes 116509 lines, 1048581 bytes: just 5 over the limit.
        // The enclosing block closes the file, so the last buffered lines are on disk before the
        // program looks at its size.
        for (std::size_t n = 0; n <= (1u << 20) / line.size(); ++n) out << line;
    }
    fs::create_directory(dir.path / "folder");
    struct Case {
        std::string script;
        const char* message;
    };
    const Case cases[] = {
        {(dir.path / "folder").string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {(dir.path / "missing.txt").string(), "no such file"},
        {big.string(), "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(RunBinary("--headless --scene 100 --data-dir " + (dir.path / "data").string() + " --script " + c.script, &err), 2)
            << c.script;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " gave: " << err;
    }
}

// Runs scripts inside the test process on the test scene. The runner is declared after the engine
// and the backend because members are built in that order and it is built from both. A new fixture
// is made for each test, so nothing carries over from one to the next.
struct RunnerFixture : ::testing::Test {
    enginetest::QuietLog quiet;
    Engine e;
    HeadlessBackend backend;
    ScenarioRunner runner{e, backend};
    std::string errors;
    RunnerFixture() {
        // The scene table has to be filled before a scene can be loaded from it by index.
        scenes::RegisterAll(e.sceneTable());
        e.LoadSceneNow(scenes::kTestScene);
        // An object of the scene that is not shown.
        e.CreateObject("Ghost")->SetActive(false);
        // Messages are gathered one a line, so a test can look for several of them after a single
        // run.
        runner.SetErrorSink([this](const std::string& s) { errors += s + "\n"; });
    }
    // Returns the runner's code: 0, 1 or 2. Runs within a test share the engine, so preferences
    // and objects made by one are there for the next.
    int Run(const std::string& text) {
        std::istringstream in(text);
        return runner.Run(in);
    }
};

// Each script has one mistake, and the message must name the line it stands on. Only the beginning
// or the telling part of a message is given, as it is looked for anywhere in the errors.
TEST_F(RunnerFixture, ScriptErrorsStopTheRunWithCodeTwoAndNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\nwiggle 3\nquit\n", "line 2: unknown command wiggle"},
        {"frames many\n", "line 1: frames needs a count"},
        {"# comment\n\nseconds -1\n", "line 3: seconds needs a number"},
        {"tap 10\n", "line 1: tap takes 2 arguments"},
        {"key sideways\n", "line 1: key needs back"},
        {"hold-key q 1\n", "line 1: hold-key needs a, d, left, right or space"},
        {"hold-key a\n", "line 1: hold-key takes 2 arguments"},
        {"hold-key d 1e9\n", "line 1: hold-key needs a number of seconds from 0 to 3600"},
        {"clock tomorrow\n", "line 1: clock needs"},
        {"set-pref a long 3\n", "line 1: set-pref type must be"},
        {"set-pref a int three\n", "line 1: set-pref: three is not an int"},
        {"expect-pref a ~ 3\n", "line 1: expect-pref OP must be"},
        {"load-scene 55\n", "line 1: there is no scene with build index 55"},
        {"tap-object Ghost\n", "line 1: no shown object named Ghost"},
        {"drag 1 2 3 4\n", "line 1: drag takes 5 arguments"},
        // Durations and counts that would run for no time or for hours.
        {"frames 1\nseconds 1e300\n", "line 2: seconds needs a number from 0 to 3600"},
        {"seconds 1e7\n", "line 1: seconds needs a number from 0 to 3600"},
        {"seconds nan\n", "line 1: seconds needs a number"},
        {"frames 216001\n", "line 1: frames needs a count from 0 to 216000"},
        {"frames -1\n", "line 1: frames needs a count"},
        {"drag 1 2 3 4 1e9\n", "line 1: drag needs SECONDS from 0 to 3600"},
        {"drag 1 2 3 4 -1\n", "line 1: drag needs SECONDS"},
        {"drag-object Pet Pet 1e9\n", "line 1: drag-object needs SECONDS from 0 to 3600"},
        {"clock +1e300\n", "line 1: clock moves by 0 to 10000000000 seconds"},
        {"clock --5\n", "line 1: clock moves by 0"},
        {"drag-object Pet Sun\n", "line 1: drag-object needs FROM TO SECONDS"},
        {"drag-object Pet Ghost 1\n", "line 1: drag-object: Pet Ghost 1 does not name two shown objects"},
        // A name no object of the scene has, shown or not, is a typo, not a condition.
        {"repeat 3\nframes 1\nuntil-hidden Nobody\n", "line 3: no object of the scene is named Nobody"},
        {"repeat 3\nframes 1\nuntil-shown Nobody\n", "line 3: no object of the scene is named Nobody"},
        {"repeat 3\nframes 1\nuntil-hidden Pet/Nobody/Tail\n", "line 3: no object of the scene is named Pet/Nobody/Tail"},
        {"tap-object-if-shown Nobody\n", "line 1: no object of the scene is named Nobody"},
        {"drag-object Pet Sun -1\n", "line 1: drag-object needs SECONDS from 0 to 3600"},
        {"until a == 1\n", "line 1: until without its repeat"},
        {"repeat 0\nframes 1\nuntil a == 1\n", "line 1: repeat needs a count from 1 to 1000"},
        {"repeat 2\nframes 1\n", "the script ends inside a repeat block"},
        {"repeat 2\nrestart\nuntil a == 1\n", "line 2: restart inside a repeat block"},
        {"restart -5\n", "line 1: restart takes SECONDS"},
        {"mark-pref nothing\n", "line 1: mark-pref: nothing holds no number"},
        {"set-pref a int 1\nexpect-pref-change a == 1\n", "line 2: expect-pref-change: a was not marked"},
        {"set-pref a int 1\nmark-pref a\nexpect-pref-change a == b\n", "line 3: expect-pref-change needs KEY OP NUMBER"},
    };
    // All cases share one runner and one engine. The case that expects key a to be unmarked stands
    // before the one that marks it; keep that order when adding cases.
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_EQ(Run(c.script), 2) << c.script;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.script << " gave: " << errors;
    }
}

// A held key is down on every frame of its time and up again afterwards.
TEST_F(RunnerFixture, HoldKeyHoldsTheKeyForItsSecondsOfGameTime) {
    // Counts the frames on which D is down, split at its release: before it in held, after it in
    // after.
    struct HeldFrames : engine::Component {
        int held = 0, after = 0;
        bool released = false;
        void Update() override {
            // Read before the release is noted. Were the key still down on the frame that reports
            // its release, that frame would count as held and spoil the exact number expected
            // below.
            if (engine::Input::GetKey(engine::KeyCode::D)) (released ? after : held) += 1;
            if (engine::Input::GetKeyUp(engine::KeyCode::D)) released = true;
        }
    };
    auto* probe = e.CreateObject("Probe")->AddComponent<HeldFrames>();
    // The five frames after the hold give the release time to be seen, and would show a key that
    // stayed down.
    EXPECT_EQ(Run("hold-key d 0.5\nframes 5\n"), 0) << errors;
    // Half a second at 60 frames a second is 30 frames.
    EXPECT_EQ(probe->held, 30);
    EXPECT_TRUE(probe->released);
    EXPECT_EQ(probe->after, 0);
}

// Each script has to pass; what differs is how many taps the pet counts, which tells where the
// finger went down and came up.
TEST_F(RunnerFixture, DragObjectPressesOnOneObjectAndReleasesOnTheOther) {
    // Only a drag that starts and ends on the pet counts as its tap; a name with a
    // space ("Main Camera") is found whole.
    const struct {
        const char* script;
        int taps;
    } cases[] = {{"drag-object Pet Pet 0.1\n", 1}, {"drag-object Pet Sun 0.3\n", 0}, {"drag-object Pet Main Camera 0.2\n", 0}};
    for (const auto& c : cases) {
        // Set back for each case, so the count read afterwards belongs to this script alone.
        e.prefs().SetInt("testSceneTaps", 0);
        errors.clear();
        // The end of a drag needs no collider. The Sun takes no touch, as the tap refused further
        // down shows, yet a drag that ends on it passes.
        EXPECT_EQ(Run(c.script), 0) << c.script << errors;
        // The default of -1 keeps a missing key from passing as zero taps.
        EXPECT_EQ(e.prefs().GetInt("testSceneTaps", -1), c.taps) << c.script;
    }
}

TEST_F(RunnerFixture, ARepeatBlockRunsUntilItsConditionHolds) {
    // One frame a pass: the first block stops on the pass that makes its condition hold,
    // the second at once, the third on its first pass; then two frames after them.
    std::int64_t frames = e.time().frameCount;
    EXPECT_EQ(Run("set-pref n int 0\nrepeat 10\nframes 1\nset-pref n int 3\nuntil n >= 3\n"
                  "repeat 5\nframes 1\nuntil-hidden Ghost\nrepeat 3\nframes 1\nuntil-shown Sun\nframes 2\n"),
              0)
        << errors;
    // That makes 1 + 1 + 1 + 2 frames. The condition is asked after the body, so a block whose
    // condition already holds still costs one pass. Blocks run to their bounds would give 10 + 5 +
    // 3 + 2 = 20.
    EXPECT_EQ(e.time().frameCount, frames + 5);
}

// Ghost exists but is never shown, so the script is well formed and the code is 1, not 2. The
// message names the line of the until, where the condition stands, not that of the repeat.
TEST_F(RunnerFixture, ARepeatBlockWhoseConditionNeverHoldsFailsAfterItsBound) {
    std::int64_t frames = e.time().frameCount;
    EXPECT_EQ(Run("repeat 4\nframes 1\nuntil-shown Ghost\nframes 2\n"), 1);
    EXPECT_EQ(e.time().frameCount, frames + 4 + 2) << "the bound is kept and the script goes on after it";
    EXPECT_NE(errors.find("line 3: until-shown Ghost did not hold after 4 passes"), std::string::npos) << errors;
}

// A scripted finger touches only what a player could: the object's centre on the
// screen, and the object (or a part of it) first under it.
TEST_F(RunnerFixture, TapsAndDragsRefuseWhatAPlayerCouldNotTouch) {
    // Makes a touchable square, 1.4 units wide and high. The place is relative to the parent if
    // one is given. A lower z is nearer to the camera, which is how Cloud at z = -1 comes to lie
    // over the Pet.
    auto box = [this](const char* name, engine::Vec3 at, engine::GameObject* parent = nullptr) {
        engine::GameObject* g = e.CreateObject(name, parent);
        g->transform().SetLocalPosition(at);
        g->AddComponent<engine::BoxCollider>()->size = {1.4f, 1.4f, 0.1f};
        return g;
    };
    // One scene change, one script and what must come of it. A taps value of -1 means that the
    // count is not checked.
    struct Case {
        const char* what;
        std::function<void()> scene;
        const char* script;
        int rc, taps;
        const char* message;
    } cases[] = {
        {"a shown object with nothing to touch", [] {}, "tap-object Sun\n", 1, 0,
         "line 1: tap-object Sun failed: nothing at the centre of Sun takes a touch"},
        {"an object off the screen", [&] { box("Faraway", {40, 0, 0}); }, "tap-object Faraway\n", 1, 0,
         "line 1: tap-object Faraway failed: Faraway is off the screen"},
        {"an object under another", [&] { box("Cloud", {1.2f, -1.9f, -1}); }, "tap-object Pet\n", 1, 0,
         "line 1: tap-object Pet failed: Cloud is in the way of Pet"},
        {"the same when it may be shown", [&] { box("Cloud", {1.2f, -1.9f, -1}); }, "tap-object-if-shown Pet\n", 1, 0,
         "line 1: tap-object-if-shown Pet failed: Cloud is in the way of Pet"},
        {"a drag from under another", [&] { box("Cloud", {1.2f, -1.9f, -1}); }, "drag-object Pet Sun 0.2\n", 1, 0,
         "line 1: drag-object Pet Sun 0.2 failed: Cloud is in the way of Pet"},
        {"a drag to a place off the screen", [&] { box("Faraway", {40, 0, 0}); }, "drag-object Pet Faraway 0.2\n", 1, 0,
         "failed: Faraway is off the screen"},
        // (The test scene's pet counts only a hit on itself: the counts of these two are not asked.)
        {"a part of it first under the finger", [&] { box("Collar", {0, 0, -0.5f}, e.Find("Pet")); },
         "tap-object Pet\n", 0, -1, ""},
        {"a blocker that lets through what it guards", [&] {
             engine::GameObject* guard = box("Glass", {1.2f, -1.9f, -1});
             // The guard names by id the one object that may be touched through it. Cloud at the
             // same place, without this, blocks the same tap.
             guard->GetComponent<engine::BoxCollider>()->letsThrough = e.Find("Pet")->id();
         },
         "tap-object Pet\n", 0, -1, ""},
        {"what is not shown may be passed over", [] {}, "tap-object-if-shown Ghost\n", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading the scene again clears away the boxes of the case before; a Cloud left over
        // would block the later taps on the Pet. Ghost goes with them and has to be made anew.
        e.LoadSceneNow(scenes::kTestScene);
        e.CreateObject("Ghost")->SetActive(false);
        c.scene();
        e.prefs().SetInt("testSceneTaps", 0);
        errors.clear();
        // A new runner for each case, so that nothing one script left in its runner reaches the
        // next.
        ScenarioRunner fresh{e, backend};
        fresh.SetErrorSink([this](const std::string& m) { errors += m + "\n"; });
        std::istringstream in(c.script);
        EXPECT_EQ(fresh.Run(in), c.rc) << errors;
        if (c.taps >= 0) { EXPECT_EQ(e.prefs().GetInt("testSceneTaps", -1), c.taps); }
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
}

TEST_F(RunnerFixture, StoredDatesAreMarkedAndComparedAsWholeNumbers) {
    // Dates are stored as large whole numbers in text: a change of one still shows.
    e.prefs().SetString("VremeBudjenja", "639000000000000000");
    // A double near 6.39e17 moves in steps of 128, so comparing in floating point would lose the
    // change of 1. The last check gives -10 and not -11: the change is taken from the marked
    // value, not from the value before.
    EXPECT_EQ(Run("mark-pref VremeBudjenja\nset-pref VremeBudjenja string 639000000000000001\n"
                  "expect-pref-change VremeBudjenja == 1\nexpect-pref-change VremeBudjenja > 0\n"
                  "set-pref VremeBudjenja string 638999999999999990\nexpect-pref-change VremeBudjenja == -10\n"),
              0)
        << errors;
    e.prefs().SetString("name", "Bella");
    errors.clear();
    // Text that is not a number cannot be marked. That is a mistake in the script, code 2, not a
    // failed expectation.
    EXPECT_EQ(Run("mark-pref name\n"), 2);
    EXPECT_NE(errors.find("mark-pref: name holds no number"), std::string::npos) << errors;
}

// The first mark holds 100, so 80 is a change of -20, which meets both checks. Marking again moves
// the base to 80, so 90 is a change of 10 and the check for 5 fails.
TEST_F(RunnerFixture, ExpectPrefChangeComparesWithTheMarkedValue) {
    e.prefs().SetInt("coins", 100);
    EXPECT_EQ(Run("mark-pref coins\nset-pref coins int 80\nexpect-pref-change coins == -20\n"
                  "expect-pref-change coins < 0\nmark-pref coins\nset-pref coins int 90\n"
                  "expect-pref-change coins == 5\n"),
              1);
    EXPECT_EQ(errors.find("line 3"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("line 4"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 7: expect-pref-change coins == 5 failed: changed by 10"), std::string::npos) << errors;
}

// The right side may be another marked key, and its value at the time of marking counts. Pool was
// marked at 7 and is 0 by then: coins going from 100 to 107 matches, while 106 is a change of 6
// and fails.
TEST_F(RunnerFixture, ExpectPrefChangeComparesWithWhatAnotherMarkedKeyHeld) {
    e.prefs().SetInt("coins", 100);
    e.prefs().SetInt("pool", 7);
    EXPECT_EQ(Run("mark-pref coins\nmark-pref pool\nset-pref pool int 0\nset-pref coins int 107\n"
                  "expect-pref-change coins == pool\nset-pref coins int 106\nexpect-pref-change coins == pool\n"),
              1);
    EXPECT_EQ(errors.find("line 5"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 7: expect-pref-change coins == pool failed: changed by 6"), std::string::npos) << errors;
}

TEST_F(RunnerFixture, PausedGameGetsNoFramesButTimeGoesBy) {
    double before = e.clock().UnixSeconds();
    std::int64_t frames = e.time().frameCount;
    EXPECT_EQ(Run("pause\nseconds 10\nresume\nframes 1\n"), 0);
    // The one frame comes from "frames 1" after the resume; the ten paused seconds add none.
    EXPECT_EQ(e.time().frameCount, frames + 1);
    // The clock moves by the ten paused seconds and then by the one frame's sixtieth, about 10.017
    // in all.
    EXPECT_NEAR(e.clock().UnixSeconds() - before, 10 + 1.0 / 60, 0.02);
}

TEST_F(RunnerFixture, SendParsesIntThenDecimalThenText) {
    struct Probe : Component {
        // A script can call a method only by a name exposed here; the types of the methods decide
        // what the argument is turned into.
        Probe() {
            Expose("I", &Probe::I);
            Expose("F", &Probe::F);
            Expose("S", &Probe::S);
        }
        void I(int v) { i = v; }
        void F(float v) { f = v; }
        void S(std::string v) { s = std::move(v); }
        int i = 0;
        float f = 0;
        std::string s;
    };
    auto* p = e.CreateObject("Probe")->AddComponent<Probe>();
    // The text argument is the rest of the line, blank included. The last send overwrites the 2.5
    // and shows that an argument that reads as an int still reaches a method taking a float.
    EXPECT_EQ(Run("send Probe I 42\nsend Probe F 2.5\nsend Probe S Srpski jezik\nsend Probe F 3\n"), 0);
    EXPECT_EQ(p->i, 42);
    EXPECT_FLOAT_EQ(p->f, 3.0f);
    EXPECT_EQ(p->s, "Srpski jezik");
}

// Without quotes the object's name would end at its first blank. The quotes mark where it ends,
// and the method and its argument follow as usual, so "two words" needs no quotes of its own.
TEST_F(RunnerFixture, SendReachesAnObjectWhoseNameHasBlanksInQuotes) {
    struct Probe : Component {
        Probe() {
            Expose("Tap", &Probe::Tap);
            Expose("S", &Probe::S);
        }
        void Tap() { ++taps; }
        void S(std::string v) { s = std::move(v); }
        int taps = 0;
        std::string s;
    };
    auto* p = e.CreateObject("Full Screen (6) - Probe")->AddComponent<Probe>();
    EXPECT_EQ(Run("send \"Full Screen (6) - Probe\" Tap\nsend \"Full Screen (6) - Probe\" S two words\n"), 0);
    EXPECT_EQ(p->taps, 1);
    EXPECT_EQ(p->s, "two words");
    EXPECT_EQ(Run("send \"Full Screen (6) - Probe Tap\n"), 2) << "a name without its closing quote";
    // The refused line must not have called Tap: the count is still the one from the first run.
    EXPECT_EQ(p->taps, 1);
}

}  // namespace
