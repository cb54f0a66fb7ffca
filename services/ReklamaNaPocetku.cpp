/*
 * Runs the muted entry screen until one of several endings closes it. Start sends the advert query
 * to the "Comunication" object and starts the time-out; ImaReklame, NemaReklame, the time-out and
 * a tap on Continue all race to end it. `ended_` lets the first one through and turns the others
 * away. Ending deactivates the object, and OnDisable then restores the volume.
 */
#include "services/ReklamaNaPocetku.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "services/Comunication.hpp"

using engine::PlayerPrefs;

ReklamaNaPocetku::ReklamaNaPocetku() {
    Expose("ImaReklame", &ReklamaNaPocetku::ImaReklame);
    Expose("NemaReklame", &ReklamaNaPocetku::NemaReklame);
    Expose("ContinueButtonClicked", &ReklamaNaPocetku::ContinueButtonClicked);
    Expose("CheckAdsAvailability", &ReklamaNaPocetku::CheckAdsAvailability);
}

void ReklamaNaPocetku::OnEnable() {
    // The level must be saved before the mute, because OnDisable writes this value back.
    soundPom = engine::AudioListener::MixerVolumeDb();
    engine::AudioListener::SetMixerVolumeDb(-80.0f);
    // Only the key's presence marks a returning player; the stored text is not read here.
    if (PlayerPrefs::HasKey("firstTimeUser")) return;
    ConstSet::firstTimeUser = true;
    PlayerPrefs::SetString("firstTimeUser", "sadinikadvise");
    if (Comunication::cs) Comunication::cs->LogujPrviPut("ftu1_2_loading_screen_imp");
}

void ReklamaNaPocetku::Start() {
    CheckAdsAvailability();
    // An answer may arrive while the query is being sent; the screen has then ended and needs no
    // time-out.
    if (!ended_) StartTask("TimeOut", TimeOut());
}

void ReklamaNaPocetku::OnDisable() { engine::AudioListener::SetMixerVolumeDb(soundPom); }

void ReklamaNaPocetku::CheckAdsAvailability() {
    if (engine().FindNeeded("Comunication", "ProveriInterstitial")) engine().SendMessageTo("Comunication", "ProveriInterstitial");
}

engine::Task ReklamaNaPocetku::TimeOut() {
    co_await engine::WaitRealSeconds(kAnswerTimeout);
    engine::Log::Info("entry screen: the advert did not answer in ", kAnswerTimeout, " s; the game starts without it");
    NemaReklame();
}

// A loaded advert closes the screen in the same way as a missing one.
void ReklamaNaPocetku::ImaReklame() { NemaReklame(); }

void ReklamaNaPocetku::NemaReklame() {
    if (ended_) return;
    ended_ = true;
    if (Comunication::cs) Comunication::cs->UvodnaReklamaKraj("trlala");
    gameObject().SetActive(false);
}

// Unlike NemaReklame, this ending sends "Reklame" with "Start" to the hub and does not call
// UvodnaReklamaKraj.
void ReklamaNaPocetku::ContinueButtonClicked() {
    if (ended_) return;
    ended_ = true;
    if (Comunication::cs) Comunication::cs->LogujPrviPut("ftu1_4_continue_click");
    if (engine().FindNeeded("Comunication", "Reklame")) engine().SendMessageTo("Comunication", "Reklame", std::string("Start"));
    gameObject().SetActive(false);
}

engine::GameObject* ReklamaNaPocetku::ObjectUnderPointer() const {
    engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit, 100))
        return nullptr;
    return hit.gameObject();
}

void ReklamaNaPocetku::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::GameObject* g = ObjectUnderPointer();
        // A press that misses Continue stores null, so sliding onto the button before releasing
        // does not count.
        tempTransform = g && g == ContinueButton ? g : nullptr;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        engine::GameObject* g = ObjectUnderPointer();
        // The null test matters: a press and a release that both hit nothing would otherwise
        // compare equal.
        bool hit = tempTransform && g == tempTransform;
        tempTransform = nullptr;
        if (!hit) return;
        if (auto* bank = engine().FindObjectOfType<SoundController>()) bank->PlaySound(kClickSound);
        ContinueButtonClicked();
    }
}
