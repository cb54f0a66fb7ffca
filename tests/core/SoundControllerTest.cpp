// GCC 12 reports a false "may be used uninitialized" inside <regex>'s own automaton when it
// builds with the sanitizers at -O2; the warning is about the library, not this file.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/AudioSource.hpp"
#include "tests/rooms/PetStage.hpp"

using roomstest::PetStage;

namespace {

// Checks neither the controller pointer nor the slot, so a PetStage has to be alive and the id has
// to have a filled slot. The loop over the played ids asserts the range and the slot before it
// calls this.
engine::AudioSource& Src(int id) { return *SoundController::sc->Sounds[std::size_t(id)]; }
double Len(int id) { return Src(id).clip->Length(); }

// The ids the game's code plays: read from its sources (the first argument of every call
// that plays a sound of the bank, a number or a named constant) and from the animation
// tables (the sound a clip plays), so a new call is checked without anyone listing it.
struct PlayedIds {
    // Filled with emplace, which keeps the first entry for an id. Source files are visited in path
    // order and the animation tables after them, so a table is named only for a sound that no
    // matched call plays.
    std::map<int, std::string> ids;  // id -> where it is played first
    std::vector<std::string> unknown;  // constants whose value was not found
};

// Works on text in passes: load the files, collect the integer constants, resolve the first
// argument of each matched call, then add the ids of the animation tables. The constants have to
// be complete before a call is resolved, because it may use one from another file.
PlayedIds ReadPlayedIds() {
    namespace fs = std::filesystem;
    // Goes up two directories from the fixtures, so VELLOP_FIXTURES must lie two levels below the
    // source root and have no trailing slash: parent_path of "a/b/" is "a/b", which would use up
    // one of the two steps.
    const fs::path root = fs::path(VELLOP_FIXTURES).parent_path().parent_path();
    const std::regex declaration(R"(constexpr\s+int\s+([^;]+);)");
    // The value must be a plain decimal number followed by a comma or the end of the list. A
    // computed constant such as "kA = 5 + 1" does not match, and a call that uses it ends up in
    // unknown.
    const std::regex constant(R"((k[A-Z]\w*)\s*=\s*(-?\d+)\s*(?:,|$))");
    // Matches only when the whole first argument is a number or a k-constant. A call with a
    // variable or an expression is passed over without a trace: it lands neither in ids nor in
    // unknown.
    const std::regex call(R"(\b(?:PlaySound|PlayLoopSound|PlaySoundAfter|Play)\(\s*(k[A-Z]\w*|\d+)\s*[,)])");
    // The # in the raw string's delimiter is needed because the pattern itself contains a
    // parenthesis followed by a quote, which would end a plain raw string early.
    const std::regex clipSound(R"#(\b(?:sound|soundIndex)="(\d+)")#");
    // Keyed by relative path, so the later passes run in sorted order and give the same result
    // whatever order the directory iterator returns.
    std::map<std::string, std::string> files;
    for (const char* dir : {"core", "rooms", "ui", "services", "dressup", "scenes", "minigames"})
        for (const auto& f : fs::recursive_directory_iterator(root / dir))
            if (f.is_regular_file() && (f.path().extension() == ".cpp" || f.path().extension() == ".hpp")) {
                std::ifstream in(f.path());
                files[fs::relative(f.path(), root).string()] = {std::istreambuf_iterator<char>(in), {}};
            }
    // A constant's value: from its own file (and its header) first, else from anywhere.
    std::map<std::string, std::map<std::string, int>> byFile;
    std::map<std::string, int> anywhere;
    for (const auto& [name, text] : files)
        for (std::sregex_iterator d(text.begin(), text.end(), declaration), end; d != end; ++d) {
            const std::string list = (*d)[1];  // one or more "kName = value", comma-separated
            for (std::sregex_iterator m(list.begin(), list.end(), constant); m != end; ++m) {
                byFile[name][(*m)[1]] = std::stoi((*m)[2]);
                // For a name that several files declare, emplace keeps the value from the first
                // path, while byFile keeps one value for each file. That is why byFile is asked
                // first below.
                anywhere.emplace((*m)[1], std::stoi((*m)[2]));
            }
        }
    PlayedIds out;
    for (const auto& [name, text] : files) {
        // For "core/A.cpp" this gives "core/A.hpp"; for a header it gives the header itself, so
        // the second lookup then merely repeats the first.
        const std::string header = name.substr(0, name.rfind('.')) + ".hpp";
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
            const std::string arg = (*m)[1];
            int id = -1;
            // The cast matters because isdigit is undefined for negative char values. Looking up
            // byFile with [] adds an empty map for a file without constants, so the map cannot be
            // const.
            if (std::isdigit(static_cast<unsigned char>(arg[0]))) id = std::stoi(arg);
            else if (byFile[name].count(arg)) id = byFile[name][arg];
            else if (byFile[header].count(arg)) id = byFile[header][arg];
            else if (anywhere.count(arg)) id = anywhere[arg];
            else out.unknown.push_back(name + ": " + arg);
            // Drops unresolved names, which left id at -1, and also constants whose value is
            // negative: those are known, so they are not reported, but they are no index into the
            // bank.
            if (id >= 0) out.ids.emplace(id, name);
        }
    }
    for (const auto& f : fs::directory_iterator(root / "resources" / "Animations")) {
        std::ifstream in(f.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator m(text.begin(), text.end(), clipSound), end; m != end; ++m)
            out.ids.emplace(std::stoi((*m)[1]), f.path().filename().string());
    }
    return out;
}

TEST(SoundBank, EveryIdTheCodePlaysHasAClip) {
    const PlayedIds played = ReadPlayedIds();
    // Has to be empty for the rest of the test to mean anything, since a constant without a value
    // would leave its sound unchecked.
    EXPECT_TRUE(played.unknown.empty()) << "cannot tell which sound these play: " << ::testing::PrintToString(played.unknown);
    // The reading works: the click, the bubble's sound and the growth screen's first sound.
    for (int id : {0, 24, 55}) EXPECT_TRUE(played.ids.count(id)) << "sound " << id << " not found in the code";
    PetStage s;
    for (const auto& [id, where] : played.ids) {
        // The range and the slot are asserted because the next steps index and dereference them; a
        // missing clip is only expected against, so one run lists every id that lacks one.
        ASSERT_LT(std::size_t(id), SoundController::sc->Sounds.size()) << id << " (" << where << ")";
        ASSERT_NE(SoundController::sc->Sounds[std::size_t(id)], nullptr) << "sound " << id << ", played in " << where;
        EXPECT_NE(Src(id).clip, nullptr) << "sound " << id << ", played in " << where;
    }
    for (int id : SoundController::kPetVoiceIds) EXPECT_NE(SoundController::sc->Sounds[std::size_t(id)], nullptr) << id;
    for (int id : {10, 18, 20, 23, 38, 39, 40, 53, 54, 60, 97}) EXPECT_TRUE(Src(id).loop) << id;
}

TEST(SoundBank, OneShotKeepsTheBankBusyForItsLength) {
    PetStage s;
    auto& sc = *SoundController::sc;
    const int id = 2;  // eating, longer than a second
    // Keeps the steps in ascending order. With a length of 2 the second play comes at 1, the sound
    // is still busy at 1.95 and 2.95, and it is quiet at 3.05.
    ASSERT_GT(Len(id), 0.5);
    struct Step {
        double at;  // seconds after the first play
        bool second;  // a second play happens at this step
        bool busy;
    };
    double L = Len(id);
    const Step steps[] = {
        {0, false, true}, {L * 0.5, true, true}, {L - 0.05, false, true},
        {L * 1.5 - 0.05, false, true}, {L * 1.5 + 0.05, false, false},
    };
    sc.PlaySound(id);
    EXPECT_TRUE(sc.soundOn());
    double t = 0;
    for (const Step& st : steps) {
        // The steps hold absolute times, so only the difference to the previous step is run. The
        // second play comes after this advance and before the check.
        s.Seconds(st.at - t);
        t = st.at;
        if (st.second) sc.PlaySound(id);
        EXPECT_EQ(sc.soundOn(), st.busy) << "at " << st.at;
    }
}

TEST(SoundBank, LoopsPlayUntilStoppedAndAreNotRestarted) {
    PetStage s;
    auto& sc = *SoundController::sc;
    sc.PlayLoopSound(20);
    s.Seconds(0.5);
    float at = Src(20).time();
    sc.PlayLoopSound(20);
    s.Frames(1);
    EXPECT_GT(Src(20).time(), at) << "not restarted";
    // Twice the clip's length is enough for a sound without looping to have ended.
    s.Seconds(Len(20) * 2);
    EXPECT_TRUE(Src(20).isPlaying());
    EXPECT_TRUE(sc.soundOn());
    sc.StopLoopSound(20);
    EXPECT_FALSE(Src(20).isPlaying());
    EXPECT_FALSE(sc.soundOn());
}

TEST(SoundBank, NothingStartsWhileTheMicrophoneRecordsOrTheAppIsPaused) {
    PetStage s;
    auto& sc = *SoundController::sc;
    bool recording = true;
    // The controller gets the address of this local, so each later assignment to recording reaches
    // it without another call. The pointer is cleared at the end because the local is destroyed
    // before the stage.
    sc.miccc = &recording;
    sc.PlaySound(24);
    sc.PlayLoopSound(18);
    EXPECT_FALSE(Src(24).isPlaying());
    EXPECT_FALSE(Src(18).isPlaying());
    EXPECT_FALSE(sc.soundOn());
    recording = false;
    sc.PlayLoopSound(18);
    EXPECT_TRUE(Src(18).isPlaying());
    recording = true;
    sc.StopLoopSound(18);  // stopping still works
    EXPECT_FALSE(Src(18).isPlaying());
    recording = false;
    s.e.ApplicationPause(true);
    sc.PlayLoopSound(18);
    EXPECT_FALSE(Src(18).isPlaying());
    s.e.ApplicationPause(false);
    sc.PlayLoopSound(18);
    EXPECT_TRUE(Src(18).isPlaying());
    sc.miccc = nullptr;
}

TEST(SoundBank, StopOperationsSpareWhatTheyMust) {
    PetStage s;
    auto& sc = *SoundController::sc;
    struct Case {
        const char* what;
        void (SoundController::*stop)();
        std::vector<int> stopped, kept;
    };
    const Case cases[] = {
        {"stop all", &SoundController::StopSounds, {10, 18, 20, 40, 53}, {97}},
        {"stop all, other name", &SoundController::StopAllSounds, {10, 18, 40}, {97}},
        {"pet voices", &SoundController::StopCharacterSounds, {10, 20, 53}, {18, 40, 97, 23}},
    };
    for (const Case& c : cases) {
        // Loops are used because they do not end by themselves, so a source found silent
        // afterwards was silenced by the stop call.
        for (int id : c.stopped) sc.PlayLoopSound(id);
        for (int id : c.kept) sc.PlayLoopSound(id);
        (sc.*c.stop)();
        for (int id : c.stopped) EXPECT_FALSE(Src(id).isPlaying()) << c.what << " " << id;
        for (int id : c.kept) EXPECT_TRUE(Src(id).isPlaying()) << c.what << " " << id;
        // The kept loops are still playing here, so soundOn does not simply report whether some
        // source plays.
        EXPECT_FALSE(sc.soundOn()) << c.what;
        for (int id : c.kept) sc.StopLoopSound(id);
    }
}

TEST(SoundBank, BankTableIsValidated) {
    engine::Log::SetEcho(false);
    auto rows = SoundController::ParseBank(
        "<soundBank><sound id='3' clip='a' volume='4'/><sound id='100' clip='b'/><sound id='-1' clip='c'/>"
        "<sound id='4' clip='../x'/><sound id='5' clip='e' loop='true'/><sound id='3' clip='f'/></soundBank>");
    engine::Log::SetEcho(true);
    // Of six rows two remain: 100, -1 and the clip with a path are refused, and the first row for
    // 3 gives way to the last. That replacement also puts 5 ahead of 3.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 5);
    EXPECT_TRUE(rows[0].loop);
    EXPECT_EQ(rows[1].id, 3);
    EXPECT_EQ(rows[1].clip, "f") << "a later row of the same id wins";
    EXPECT_FLOAT_EQ(rows[1].volume, 1.0f);
}

TEST(SoundBank, AnIdWithoutAClipPlaysNothingAndIsAMissedCallLoggedOnce) {
    PetStage s;
    int warnings = 0;
    auto old = engine::Log::SetSink([&](engine::LogLevel l, std::string_view m) {
        if (l == engine::LogLevel::Warning && m.find("no clip") != std::string_view::npos &&
            m.find("sound 32") != std::string_view::npos)
            warnings++;
    });
    SoundController::sc->PlaySound(32);
    SoundController::sc->PlaySound(32);
    EXPECT_FALSE(SoundController::sc->soundOn()) << "nothing played, nothing to wait for";
    SoundController::sc->PlayLoopSound(32);
    // The sink captures the local counter by reference, so the old one has to return before this
    // function ends.
    engine::Log::SetSink(old);
    EXPECT_EQ(warnings, 1);
    int misses = 0;
    for (const auto& m : s.e.missedCalls()) misses += m.kind == "no clip" && m.target == "sound 32";
    EXPECT_EQ(misses, 1) << "a strict run fails on it";
}

}  // namespace
