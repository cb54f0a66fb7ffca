// Vellop: command line, backend choice and the frame loop.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/Languages.hpp"
#include "engine/DataFolder.hpp"
#include "engine/DataFolderLock.hpp"
#include "engine/DateTime.hpp"
#include "engine/Engine.hpp"
#include "engine/FileAccess.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scenario.hpp"
#include "engine/SilentAudio.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "platform/DesktopServices.hpp"
#include "platform/LocalNotifications.hpp"
#include "scenes/MissedCallCheck.hpp"
#include "scenes/SceneList.hpp"
#include "ui/Localization.hpp"
#include "ui/TextIds.hpp"

namespace {

struct Options {
    bool headless = false;
    bool offscreen = false;
    std::string dataDir;
    int scene = -1;
    std::string clock;
    std::string tz;
    std::string script;
    std::string microphone;
    double quitAfter = -1;
    bool strictCalls = false;
    int scriptFrom = 1;
    int windowWidth = 0, windowHeight = 0;
};

// What a script's `restart` leaves for the next launch: the line it goes on at and its clock.
struct Restart {
    int line = 0;
    std::string clock;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: vellop [--headless | --offscreen] [--data-dir DIR] [--scene N]\n"
                 "              [--clock YYYY-MM-DDTHH:MM:SS] [--tz ZONE] [--script FILE]\n"
                 "              [--quit-after SECONDS] [--microphone FILE.wav] [--strict-calls]\n"
                 "              [--script-from LINE] [--window WIDTHxHEIGHT]\n");
}

// WIDTHxHEIGHT: digits only, each side from 1 to 16384 pixels (SDL's own limit for a window).
bool WindowSize(const std::string& v, int& w, int& h) {
    const auto x = v.find('x');
    if (x == std::string::npos) return false;
    const auto side = [](const std::string& d, int& out) {
        if (d.empty() || d.size() > 5 || d.find_first_not_of("0123456789") != std::string::npos) return false;
        out = std::stoi(d);
        return out >= 1 && out <= 16384;
    };
    return side(v.substr(0, x), w) && side(v.substr(x + 1), h);
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--offscreen") o.offscreen = true;
        else if (a == "--data-dir") { if (!value(o.dataDir)) return false; }
        else if (a == "--clock") { if (!value(o.clock)) return false; }
        else if (a == "--tz") { if (!value(o.tz)) return false; }
        else if (a == "--script") { if (!value(o.script)) return false; }
        else if (a == "--microphone") { if (!value(o.microphone)) return false; }
        else if (a == "--strict-calls") o.strictCalls = true;
        else if (a == "--script-from") {
            if (!value(v)) return false;
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || n < 1 || n > (1 << 20)) {
                std::fprintf(stderr, "--script-from needs a line number, not %s\n", v.c_str());
                return false;
            }
            o.scriptFrom = int(n);
        } else if (a == "--window") {
            if (!value(v)) return false;
            if (!WindowSize(v, o.windowWidth, o.windowHeight)) {
                std::fprintf(stderr, "--window needs WIDTHxHEIGHT in pixels, such as 400x900, not %s\n", v.c_str());
                return false;
            }
        } else if (a == "--scene" || a == "--quit-after") {
            if (!value(v)) return false;
            char* end = nullptr;
            double d = std::strtod(v.c_str(), &end);
            if (end != v.c_str() + v.size() || v.empty() || d < 0) {
                std::fprintf(stderr, "%s needs a number, not %s\n", a.c_str(), v.c_str());
                return false;
            }
            if (a == "--scene") o.scene = int(d);
            else o.quitAfter = d;
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return false;
        }
    }
    if (o.headless && o.windowWidth) {
        std::fprintf(stderr, "--window draws a window (on the screen, or --offscreen); --headless draws nothing\n");
        return false;
    }
    if (o.headless && o.offscreen) {
        std::fprintf(stderr, "--headless and --offscreen exclude each other\n");
        return false;
    }
    if (!o.microphone.empty() && !o.headless && !o.offscreen) {
        std::fprintf(stderr, "--microphone runs with --headless or --offscreen (the window hears the real microphone)\n");
        return false;
    }
    if (o.strictCalls && o.script.empty()) {
        std::fprintf(stderr, "--strict-calls judges a --script run\n");
        return false;
    }
    if (!o.script.empty() && !o.headless && !o.offscreen) {
        std::fprintf(stderr, "--script runs with --headless or --offscreen\n");
        return false;
    }
    return true;
}

bool ValidZone(const std::string& tz) {
    if (tz == "UTC" || tz == "GMT") return true;
    if (tz.empty() || tz.size() > 64 || tz.find("..") != std::string::npos || tz[0] == '/') return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path("/usr/share/zoneinfo") / tz, ec);
}

// Empty when every call by name so far landed or may miss; known-missing ones are named on stderr.
std::string MissedCallFaults(const engine::Engine& engine) {
    auto verdict = scenes::MissedCallCheck::Judge(engine.missedCalls());
    for (const auto& k : verdict.knownMissing) std::fprintf(stderr, "known missing: %s\n", k.c_str());
    std::string out;
    for (const auto& f : verdict.faults) out += (out.empty() ? "" : "; ") + f;
    return out.empty() ? out : "calls by name that found nothing: " + out;
}

std::string DefaultDataDir() {
    if (auto dir = engine::DefaultDataFolder("Vellop", [](const char* name) { return std::getenv(name); }))
        return dir->string();
    std::fprintf(stderr, "neither XDG_DATA_HOME nor HOME is an absolute folder; the game keeps its files in ./vellop-data\n");
    return "vellop-data";
}

// expect-reminder ID none | expect-reminder ID YYYY-MM-DDTHH:MM:SS [SECONDS]: the
// reminder of that id is not pending, or is pending for that local time (give or
// take SECONDS, default 2).
std::string ExpectReminder(engine::ScenarioRunner& runner, const std::vector<std::string>& w) {
    if (w.size() < 2 || w.size() > 3) return "expect-reminder needs ID and a time or none";
    char* end = nullptr;
    const long id = std::strtol(w[0].c_str(), &end, 10);
    if (w[0].empty() || *end) return "expect-reminder needs a whole-number ID, not " + w[0];
    const auto pending = platform::LocalNotifications::Current().Pending(int(id));
    if (w[1] == "none") {
        if (pending)
            runner.Fail("expect-reminder " + w[0] + " none failed: one is due at " +
                        engine::DateTime::FromUnixSeconds(pending->fireUnix, engine::DateTimeKind::Local).Format());
        return {};
    }
    auto when = engine::DateTime::Parse(w[1], engine::DateTimeKind::Local);
    if (!when) return "expect-reminder needs YYYY-MM-DDTHH:MM:SS, not " + w[1];
    double tolerance = 2;
    if (w.size() == 3) {
        tolerance = std::strtod(w[2].c_str(), &end);
        if (*end || !(tolerance >= 0)) return "expect-reminder needs a tolerance in seconds, not " + w[2];
    }
    if (!pending) {
        runner.Fail("expect-reminder " + w[0] + " " + w[1] + " failed: no such reminder is pending");
    } else if (std::abs(pending->fireUnix - when->ToUnixSeconds()) > tolerance) {
        runner.Fail("expect-reminder " + w[0] + " " + w[1] + " failed: it is due at " +
                    engine::DateTime::FromUnixSeconds(pending->fireUnix, engine::DateTimeKind::Local).Format());
    }
    return {};
}

// Said in the player's language (as stored, read without touching the store), on the
// terminal and, when the game has a window, in one.
void SayAlreadyRunning(const std::filesystem::path& dataDir, bool window) {
    const std::string language = Languages::Sanitize(
        engine::Prefs::PeekString((dataDir / "prefs.sqlite").string(), Languages::kPrefKey, Languages::kDefault));
    std::string text = Localization::Entry(Localization::pathToLocalizationFile, language, TextIds::kAlreadyRunning);
    if (text.empty()) text = "Vellop is already running.";
    std::fprintf(stderr, "%s (%s)\n", text.c_str(), dataDir.string().c_str());
    if (window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Vellop", text.c_str(), nullptr);
}

// The data folder is made (or checked) private and locked for this game before
// anything in it is read; false when the game must not start.
bool TakeDataFolder(const std::filesystem::path& dir, bool window, engine::DataFolderLock& lock) {
    std::error_code ec;
    // A running game's folder is already there and private: the second start changes nothing in it.
    if (!std::filesystem::is_directory(dir, ec) && !engine::CreatePrivateFolder(dir, ec)) {
        std::fprintf(stderr, "%s\n", engine::FolderProblem(dir, ec).c_str());
        return false;
    }
    lock = engine::DataFolderLock::Acquire(dir);
    if (lock.state() == engine::DataFolderLock::State::Taken) {
        SayAlreadyRunning(dir, window);
        return false;
    }
    if (!engine::CreatePrivateFolder(dir, ec)) {
        std::fprintf(stderr, "%s\n", engine::FolderProblem(dir, ec).c_str());
        return false;
    }
    // Writes cut short by a kill leave their temporary files; with the folder ours alone they can go.
    if (lock.state() == engine::DataFolderLock::State::Held)
        for (const char* sub : {"", "cloud", "outbox", "Vellop", "temp_image_folder"})
            engine::RemoveLeftoverTemporaries(dir / sub);
    // A folder that takes no new file (read-only media) is still played from, as the store allows.
    if (lock.state() == engine::DataFolderLock::State::Failed)
        std::fprintf(stderr, "the data folder %s cannot be locked; a second copy of the game would not be stopped\n",
                     dir.string().c_str());
    return true;
}

}  // namespace

int RunGame(int argc, char** argv, Restart& restart) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        Usage();
        return 2;
    }
    if (!o.tz.empty()) {
        if (!ValidZone(o.tz)) {
            std::fprintf(stderr, "unknown time zone %s\n", o.tz.c_str());
            return 2;
        }
        setenv("TZ", o.tz.c_str(), 1);
    }
    tzset();

    engine::EngineConfig config;
    config.dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    if (!o.clock.empty()) {
        auto t = engine::DateTime::Parse(o.clock, engine::DateTimeKind::Local);
        if (!t) {
            std::fprintf(stderr, "--clock needs YYYY-MM-DDTHH:MM:SS, not %s\n", o.clock.c_str());
            return 2;
        }
        config.startUnixSeconds = t->ToUnixSeconds();
    } else {
        // The one place the system clock is read: the game's clock starts from it.
        config.startUnixSeconds =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    // Whatever the game creates (the store and its side files included) is the player's alone.
    ::umask(077);
    engine::DataFolderLock lock;
    if (!TakeDataFolder(config.dataDir, !o.headless && !o.offscreen, lock)) return 1;

    engine::Engine engine(config);
    platform::InstallDesktopServices(config.dataDir);
    scenes::RegisterAll(engine.sceneTable());
    int start = o.scene >= 0 ? o.scene : scenes::StartScene(engine.sceneTable());
    if (!engine.sceneTable().Has(start)) {
        std::fprintf(stderr, "there is no scene with build index %d\n", start);
        return 2;
    }

    std::unique_ptr<engine::Backend> backend;
    if (o.headless) {
        backend = std::make_unique<engine::HeadlessBackend>();
    } else {
        engine::sdl::SdlOptions so;
        so.offscreen = o.offscreen;
        so.windowWidth = o.windowWidth;
        so.windowHeight = o.windowHeight;
        auto sdl = std::make_unique<engine::sdl::SdlBackend>(so);
        if (!sdl->Open()) {
            std::fprintf(stderr, "%s\n", sdl->error().c_str());
            if (!o.offscreen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
                std::fprintf(stderr, "There is no display. Run the game under a virtual one: xvfb-run -a %s\n", argv[0]);
            return 1;
        }
        backend = std::move(sdl);
    }
    backend->Attach(engine);
    if (o.headless || o.offscreen) {
        // Scripted runs hear nothing unless given a recording: that recording is what the
        // capture device picks up, from its start, while the game captures.
        auto mic = std::make_unique<engine::ScriptedMicrophone>();
        if (!o.microphone.empty()) {
            engine::AudioClipPtr voice;
            if (o.microphone.size() > 4 && o.microphone.ends_with(".wav")) voice = engine::LoadAudioClip(o.microphone);
            if (!voice || voice->Frames() <= 0) {
                std::fprintf(stderr, "--microphone needs a readable WAV file, not %s\n", o.microphone.c_str());
                return 2;
            }
            std::vector<float> mono(std::size_t(voice->Frames()), 0.0f);
            for (int f = 0; f < voice->Frames(); ++f) {
                float sum = 0;
                for (int c = 0; c < voice->channels; ++c) sum += voice->samples[std::size_t(f * voice->channels + c)];
                mono[std::size_t(f)] = sum / float(voice->channels);
            }
            mic->Feed(mono);
            mic->SetFrequency(voice->frequency);
        }
        engine.SetMicrophone(std::move(mic));
    }
    engine.LoadSceneNow(start);

    if (!o.script.empty()) {
        engine::ScenarioRunner runner(engine, *backend);
        runner.AddCommand("expect-reminder", [&](const engine::ScenarioRunner::Args& a) -> std::string {
            return ExpectReminder(runner, a.words);
        });
        if (o.offscreen) {
            runner.AddCommand("screenshot", [&](const engine::ScenarioRunner::Args& a) -> std::string {
                if (a.words.empty()) return "screenshot needs a FILE";
                if (!backend->Screenshot(engine, a.rest)) return "cannot write the screenshot " + a.rest;
                return {};
            });
        } else {
            // Nothing is drawn headless: a script shared with offscreen runs takes no picture here.
            runner.AddCommand("screenshot", [](const engine::ScenarioRunner::Args& a) -> std::string {
                return a.words.empty() ? "screenshot needs a FILE" : "";
            });
        }
        runner.AddCommand("expect-no-missed-calls", [&](const engine::ScenarioRunner::Args&) -> std::string {
            if (std::string faults = MissedCallFaults(engine); !faults.empty()) runner.Fail(faults);
            return {};
        });
        runner.SetFirstLine(o.scriptFrom);
        int rc = runner.RunFile(o.script);
        if (o.strictCalls && rc != 2) {
            if (std::string faults = MissedCallFaults(engine); !faults.empty()) {
                std::fprintf(stderr, "%s\n", faults.c_str());
                return 1;
            }
        }
        if (rc == 0 && runner.restartLine()) {
            restart.line = runner.restartLine();
            restart.clock =
                engine::DateTime::FromUnixSeconds(runner.restartUnixSeconds(), engine::DateTimeKind::Local).Format();
        } else if (runner.restartLine()) {
            std::fprintf(stderr, "the game is not started again after a failed expectation\n");
        }
        return rc;
    }
    // Without a script: run until the window closes, the game quits or the time is up.
    double elapsed = 0;
    while (!engine.quitRequested()) {
        engine::RunFrame(engine, *backend);
        elapsed += backend->NextFrameSeconds();
        if (o.quitAfter >= 0 && elapsed >= o.quitAfter) break;
    }
    engine.ApplicationQuit();
    return 0;
}

int main(int argc, char** argv) {
    Restart restart;
    const int rc = RunGame(argc, argv, restart);
    if (rc != 0 || restart.line == 0) return rc;
    // A script's restart: this game has closed and freed everything; a new process
    // starts the game as a player would (its start scene), on the same data folder,
    // with the clock where the script left it, and runs the rest of the script.
    std::vector<std::string> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--scene" || a == "--clock" || a == "--script-from") {
            ++i;
            continue;
        }
        args.push_back(a);
    }
    args.insert(args.end(), {"--clock", restart.clock, "--script-from", std::to_string(restart.line)});
    std::vector<char*> cargs;
    for (auto& a : args) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    std::fflush(nullptr);
    execv("/proc/self/exe", cargs.data());
    std::perror("cannot start the game again");
    return 2;
}
