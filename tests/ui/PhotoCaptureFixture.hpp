/*
 * Builds a whole engine on the main scene for one test, with photos and stored data kept in a
 * temporary folder that the test owns. Construction goes in a fixed order: clear the shared
 * statics and the folder, start the engine on it, silence the microphone, register the scenes and
 * load the house. The accessors then look objects up in that loaded scene on each call. Because
 * those statics belong to the process and not to the engine, the destructor puts them back for the
 * next test.
 */
#pragma once
// The house with a data folder of its own, settled in the living room, for the
// tests of the camera: photos are files in that folder.
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SilentAudio.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "scenes/SceneList.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "ui/ScreenShotController.hpp"
#include "ui/ShareImageFullScreenInterface.hpp"
#include "ui/SmallBehaviours.hpp"

namespace phototest {

struct HouseWithFolder {
    coretest::UtcZone zone;
    std::filesystem::path dir;
    engine::Engine e;

    // Runs inside the initializer of e, so the statics and the empty folder are ready before the
    // engine exists. This needs dir to stay declared above e, since members are built in
    // declaration order.
    static engine::EngineConfig Config(const std::filesystem::path& dir) {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        EnergyControllerTutorial::isTutorial = false;
        FixIphoneXCamera::pomerioKameru = false;
        ScreenShotController::odnosShareSlika = ScreenShotController::kBandAspect;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::EngineConfig c;
        c.startUnixSeconds = coretest::kStart;
        c.dataDir = dir.string();
        return c;
    }
    explicit HouseWithFolder(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / ("vellop-" + name + "-" + std::to_string(::getpid()))),
          e(Config(dir)) {
        // The microphone is replaced before the scene loads, so the scene's objects meet an
        // unavailable one from the start.
        auto mic = std::make_unique<engine::ScriptedMicrophone>();
        mic->SetAvailable(false);
        e.SetMicrophone(std::move(mic));
        scenes::RegisterAll(e.sceneTable());
        e.LoadSceneNow(1);
    }
    ~HouseWithFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        ConstSet::ResetToDefaults();
        FixIphoneXCamera::pomerioKameru = false;
        engine::Log::SetEcho(true);
    }
    std::filesystem::path Photo(int n) const { return ScreenShotController::PhotoFile(n); }
    ScreenShotController& camera() { return *e.FindObjectOfType<ScreenShotController>(true); }
    ShareImageFullScreenInterface& screen() { return *e.FindObjectOfType<ShareImageFullScreenInterface>(true); }
    bool Shown(const std::string& name) const { return e.Find(name) != nullptr; }
    static constexpr const char* kPhotoScreen = "Full Screen (7) - Share Image";
};

}  // namespace phototest
