/*
 * Builds a running game for a test and takes it down again. Game sets up its members in declared
 * order: time zone, platform doubles, log capture, then the engine, whose configuration step
 * resets the process-wide state first. LoneHub adds three service objects and runs one frame. A
 * test then acts through the hub or by message, moves time with Frames and Seconds, and reads
 * results from the doubles, the captured warnings and the statics. Installed services and statics
 * belong to the process, so two Games alive at once would overwrite each other's.
 */
#pragma once
// The hub's tests: a headless engine on a fixed clock in UTC, fresh process-wide
// state, and a test double installed for every platform service.
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "platform/Analytics.hpp"
#include "platform/DeviceHelper.hpp"
#include "platform/Links.hpp"
#include "platform/Permissions.hpp"
#include "platform/RemoteConfig.hpp"
#include "platform/Settings.hpp"
#include "platform/ShareSheet.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "scenes/SceneList.hpp"
#include "services/Comunication.hpp"
#include "services/AdsManager.hpp"
#include "services/FirebaseSve.hpp"
#include "services/GameAds.hpp"
#include "services/NativeAdKontroler.hpp"
#include "services/NativeInterstitialController.hpp"
#include "platform/AdService.hpp"

namespace hubtest {

// 2026-05-01T10:00:00Z
constexpr double kStart = 1777629600.0;
constexpr double kFrame = 1.0 / 60.0;

struct UtcZone {
    std::string old;
    // Tells an unset TZ from one set to an empty text, so the destructor can restore either state.
    bool had = false;
    UtcZone() {
        if (const char* tz = std::getenv("TZ")) {
            old = tz;
            had = true;
        }
        setenv("TZ", "UTC", 1);
        // The C library keeps its own copy of the zone, and tzset makes it read TZ again, here and
        // after the restore.
        tzset();
    }
    ~UtcZone() {
        if (had) setenv("TZ", old.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
};

// Collects what was logged at warning level and above.
struct LogCapture {
    std::vector<std::string> warnings;
    engine::Log::Sink previous;
    LogCapture() {
        // The sink holds this object's address, so a LogCapture must stay where it was built until
        // its destructor puts the previous sink back. Messages below warning level are dropped,
        // not passed on.
        previous = engine::Log::SetSink([this](engine::LogLevel l, std::string_view m) {
            if (l >= engine::LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    ~LogCapture() { engine::Log::SetSink(previous); }
    bool Has(const std::string& part) const {
        for (const auto& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }
};

struct Doubles {
    std::shared_ptr<platform::AnalyticsRecorder> analytics = std::make_shared<platform::AnalyticsRecorder>();
    std::shared_ptr<platform::FakeDeviceHelper> device = std::make_shared<platform::FakeDeviceHelper>();
    std::shared_ptr<platform::FakePermissions> permissions = std::make_shared<platform::FakePermissions>();
    std::shared_ptr<platform::RecordingLinks> links = std::make_shared<platform::RecordingLinks>();
    std::shared_ptr<platform::RecordingShareSheet> share = std::make_shared<platform::RecordingShareSheet>();
    std::shared_ptr<platform::FakeRemoteConfig> remote = std::make_shared<platform::FakeRemoteConfig>();
    std::shared_ptr<platform::FakeCloudFunction> cloud = std::make_shared<platform::FakeCloudFunction>();
    // This is the Settings class itself rather than a fake, so tests compare against what Get
    // returns and change entries with Set.
    std::shared_ptr<platform::Settings> settings = platform::Settings::Load("");
    std::shared_ptr<platform::FakeAdService> ads = std::make_shared<platform::FakeAdService>();
    Doubles() {
        // Game declares its doubles before its engine, so whatever the engine starts already finds
        // these services installed.
        platform::AdService::SetCurrent(ads);
        platform::Analytics::SetCurrent(analytics);
        platform::DeviceHelper::SetCurrent(device);
        platform::Permissions::SetCurrent(permissions);
        platform::Links::SetCurrent(links);
        platform::ShareSheet::SetCurrent(share);
        platform::RemoteConfig::SetCurrent(remote);
        platform::CloudFunction::SetCurrent(cloud);
        platform::Settings::SetCurrent(settings);
    }
    // Analytics events as "name" or "name=value", oldest first.
    std::vector<std::string> Events(const std::string& service = "analytics") const {
        std::vector<std::string> out;
        // An event without a parameter name is listed by its bare name, even if it carries a
        // value.
        for (const auto& e : analytics->Events())
            if (e.service == service) out.push_back(e.parameterName.empty() ? e.name : e.name + "=" + e.parameterValue);
        return out;
    }
};

inline void FreshStatics() {
    engine::Log::SetEcho(false);
    ConstSet::ResetToDefaults();
    Comunication::ResetStatics();
    // Pointers into an earlier Game's objects are cleared without deleting anything.
    FirebaseSve::firebaseSve = nullptr;
    AdsManager::Instance = nullptr;
    NativeAdKontroler::ResetStatics();
    NativeInterstitialController::aktivan = false;
    EnergyControllerTutorial::isTutorial = false;
}

struct Game {
    UtcZone zone;
    Doubles doubles;
    LogCapture log;
    engine::Engine e;

    static engine::EngineConfig Config(const std::string& dataDir) {
        // Runs as an argument of the engine's constructor, hence before the engine exists. A reset
        // in Game's constructor body would come after it.
        FreshStatics();
        engine::EngineConfig c;
        c.startUnixSeconds = kStart;
        c.dataDir = dataDir;
        return c;
    }
    explicit Game(const std::string& dataDir = "") : e(Config(dataDir)) { scenes::RegisterAll(e.sceneTable()); }
    // This body runs while the engine is still alive. The members then go in reverse order, the
    // engine before the log capture, the doubles and the zone.
    ~Game() {
        ConstSet::ResetToDefaults();
        Comunication::ResetStatics();
        engine::Log::SetEcho(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    // Rounds to the nearest frame: 0.9 seconds gives int(54.5), which is 54 frames, and 1.1 gives
    // 66.
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    // Needs a hub whose static pointer is already set, as it is after LoneHub's constructor.
    Comunication& hub() { return *Comunication::cs; }
    // Answers the latest load of an advert unit as the service would, then runs a frame.
    bool AnswerLoad(const GameAdInfo& info, bool loaded) {
        auto p = doubles.ads->Last(info.adUnitID());
        // False means that the unit was not loaded, or that its latest load already has an answer.
        if (!p || p->answered) return false;
        // Marked before the callback, so a listener that leads back here cannot answer the same
        // load twice.
        p->answered = true;
        if (p->listener.loadCompleted) p->listener.loadCompleted(loaded, loaded ? "" : "No fill.");
        Frames(1);
        return true;
    }
    engine::Prefs& prefs() { return e.prefs(); }
};

// A hub alone on its object, with the advert manager and the analytics starter beside it.
struct LoneHub : Game {
    explicit LoneHub(const std::string& dataDir = "") : Game(dataDir) {
        e.CreateObject("AdsManager")->AddComponent<AdsManager>();
        e.CreateObject("Comunication")->AddComponent<Comunication>();
        e.CreateObject("FirebaseSve")->AddComponent<FirebaseSve>();
        // All three objects exist before this frame, so none of them passes a frame without the
        // others.
        Frames(1);
    }
};

// A folder under the system's temporary folder, removed afterwards.
struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& name) {
        // The process id keeps test programs running side by side apart. Within one process the
        // names must differ, as the constructor empties a folder that is already there.
        path = std::filesystem::temp_directory_path() / ("vellop-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // With an error code remove_all reports a failed removal instead of throwing, which a
        // destructor must not do.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string str() const { return path.string(); }
};

}  // namespace hubtest
