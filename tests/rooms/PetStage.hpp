#pragma once
// The pet alone on a headless stage: a main camera with its reference holder, the
// sound bank and everything BuildPet makes, without the need model, so the
// driver's cycles run undisturbed. A stand-in navigator records what was asked of it.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SilentAudio.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "scenes/PetBuilder.hpp"
#include "ui/MediatorAnimatorController.hpp"

namespace roomstest {

constexpr double kFrame = 1.0 / 60;

class NavigatorRecorder : public engine::Component {
public:
    NavigatorRecorder() {
        Expose("ActivateKitchen", &NavigatorRecorder::Kitchen);
        Expose("ActivateBathRoom", &NavigatorRecorder::Bath);
        Expose("ActivateBedRoom", &NavigatorRecorder::Bed);
        Expose("FullScreenMiniGames", &NavigatorRecorder::Games);
    }
    std::vector<std::string> asked;

private:
    void Kitchen() { asked.push_back("ActivateKitchen"); }
    void Bath() { asked.push_back("ActivateBathRoom"); }
    void Bed() { asked.push_back("ActivateBedRoom"); }
    void Games() { asked.push_back("FullScreenMiniGames"); }
};

struct PetStage {
    engine::Engine e;
    scenes::PetRefs pet;
    engine::Camera* cam = nullptr;
    NavigatorRecorder* nav = nullptr;

    static engine::EngineConfig Config() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        EnergyControllerTutorial::isTutorial = false;
        return {};
    }
    // The stage has no microphone, so the pet never listens, unless a test plugs one in
    // before the scene (PetStage(true), at the rate it will be fed) and feeds it.
    engine::ScriptedMicrophone* mic = nullptr;

    explicit PetStage(bool withMicrophone = false, int micFrequency = 0) : e(Config()) {
        auto m = std::make_unique<engine::ScriptedMicrophone>();
        m->SetAvailable(withMicrophone);
        m->SetFrequency(micFrequency);
        mic = m.get();
        e.SetMicrophone(std::move(m));
        e.sceneTable().Register(50, "PetStage", [this](engine::Engine& en) {
            engine::GameObject* camObj = en.CreateObject("Main Camera");
            camObj->transform().SetLocalPosition({0, 0, -10});
            camObj->SetTag("MainCamera");
            cam = camObj->AddComponent<engine::Camera>();
            cam->orthographicSize = 4.8f;
            camObj->AddComponent<MediatorAnimatorController>();
            scenes::BuildSoundBank(en);
            pet = scenes::BuildPet(en);
            nav = en.CreateObject("ControlFlow")->AddComponent<NavigatorRecorder>();
        });
        e.LoadSceneNow(50);
        e.Frame(kFrame);
    }
    ~PetStage() {
        ConstSet::ResetToDefaults();
        EnergyControllerTutorial::isTutorial = false;
        engine::Log::SetEcho(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    AnimController& driver() { return *AnimController::AnimCtrl; }
    int id() { return pet.animator->GetInteger("idAnim"); }
    // Clips started from now on, with the blank restart state left out.
    std::size_t mark = 0;
    void Mark() { mark = driver().startedClips().size(); }
    std::vector<int> StartedSinceMark() {
        std::vector<int> out;
        const auto& all = driver().startedClips();
        for (std::size_t i = mark; i < all.size(); ++i) out.push_back(all[i]);
        return out;
    }
    int SoundsPlayed(int id) {
        const auto& h = SoundController::sc->history();
        return int(std::count_if(h.begin(), h.end(), [&](const auto& p) { return p.id == id && p.started; }));
    }
};

}  // namespace roomstest
