/*
 * Runs a full-screen advert panel, the first entry of dijalozi, and keeps the shared flag
 * `aktivan` in step with it. Ukljuci raises the flag and shows the panel; Update then matches
 * press and release by object name and passes the tap to Act, which closes the panel, opens the
 * advert or follows the ad-choices link. Closing hides the panel at once but lowers the flag some
 * frames later through a task, or immediately when the controller cannot run one.
 */
#include "services/NativeInterstitialController.hpp"

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "services/Comunication.hpp"

bool NativeInterstitialController::aktivan = false;

NativeInterstitialController::NativeInterstitialController() {
    Expose("Ukljuci", &NativeInterstitialController::Ukljuci);
    Expose("UgasiDijaloge", &NativeInterstitialController::UgasiDijaloge);
    Expose("Iskljuci", &NativeInterstitialController::Iskljuci);
    Expose("OtvoriNativeAd", &NativeInterstitialController::OtvoriNativeAd);
    Expose("OtvaraNativeAd", &NativeInterstitialController::OtvaraNativeAd);
    Expose("KlikNaAdchoice", &NativeInterstitialController::KlikNaAdchoice);
    Expose("ZatvoriSve", &NativeInterstitialController::ZatvoriSve);
}

void NativeInterstitialController::AktivirajObjekatNativeInterstitial(bool on) {
    // An empty list or a null first entry makes opening and closing the panel do nothing.
    if (!dijalozi.empty() && dijalozi[0]) dijalozi[0]->SetActive(on);
}

void NativeInterstitialController::Ukljuci() {
    // The advert bubble is told to close before the panel opens; the Find keeps the message from
    // being sent when no such object is found.
    if (engine().Find("NativeAdBubble")) engine().SendMessageTo("NativeAdBubble", "Iskljuci", std::string(""));
    aktivan = true;
    if (Comunication* hub = Comunication::cs) {
        hub->LogujFirebase("full_scr_ads_nt_int_all_imp");
        hub->LogujFirebase("full_scr_ads_nt_int_rw_all_imp");
        hub->LogujFirebase("all_scr_ads_nt_int_rw_bnr_all_imp");
        hub->ShownInterstitial("");
    }
    AktivirajObjekatNativeInterstitial(true);
}

void NativeInterstitialController::UgasiDijaloge() {
    // Hiding the panel or asking for the next advert may lead back here; the guard stops a nested
    // call from asking for a second one.
    if (closing_) return;
    closing_ = true;
    if (gameObject().activeInHierarchy() && enabled()) {
        // Stopping the earlier task first leaves one countdown running, restarted by the latest
        // close.
        StopTask("ClearFlagLater");
        StartTask("ClearFlagLater", ClearFlagLater());
    } else {
        // With the controller switched off nothing would clear the flag later.
        aktivan = false;
    }
    AktivirajObjekatNativeInterstitial(false);
    Comunication::imaVelikuSlikuNativeIntersititial = false;
    if (Comunication::cs) Comunication::cs->UcitajNoviNativeInterstitialAd();
    closing_ = false;
}

void NativeInterstitialController::OnDisable() {
    // With the panel already hidden there is nothing left to close, and leaving here avoids
    // another request for a new advert.
    if (dijalozi.empty() || !dijalozi[0] || !dijalozi[0]->activeSelf()) return;
    // A switched-off controller runs no task: the flag is cleared at once.
    AktivirajObjekatNativeInterstitial(false);
    aktivan = false;
    Comunication::imaVelikuSlikuNativeIntersititial = false;
    if (Comunication::cs) Comunication::cs->UcitajNoviNativeInterstitialAd();
}

// Hides the panel like UgasiDijaloge, but asks for no new advert and leaves the large-picture flag
// as it is.
void NativeInterstitialController::Iskljuci(std::string) {
    StopTask("ClearFlagLater");
    if (gameObject().activeInHierarchy()) StartTask("ClearFlagLater", ClearFlagLater());
    else aktivan = false;
    AktivirajObjekatNativeInterstitial(false);
}

// `aktivan` stays true through the frame of the close and the whole next one. Lowered at once, it
// would let the tap that closed the panel also count in the games that check it.
engine::Task NativeInterstitialController::ClearFlagLater() {
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    aktivan = false;
}

// A second tap restarts the wait instead of queuing another opening: taps at 0 and 0.4 seconds
// open the advert once, at 1.4.
void NativeInterstitialController::OtvoriNativeAd() {
    StopTask("OpenLater");
    StartTask("OpenLater", OpenLater());
}

engine::Task NativeInterstitialController::OpenLater() {
    // Measured in real time, so a paused or slowed game clock does not hold the opening back.
    co_await engine::WaitRealSeconds(kOpenDelay);
    if (Comunication::cs) Comunication::cs->OtvoriNativeInterstitialAd();
    AktivirajObjekatNativeInterstitial(false);
    aktivan = false;
}

void NativeInterstitialController::KlikNaAdchoice() {
    if (Comunication::cs) Comunication::cs->OtvoriLink(Comunication::adAdChoiceUrlInterstitial);
}

std::string NativeInterstitialController::NameUnder() const {
    engine::Camera* cam = HudCamera ? HudCamera : engine::Camera::main();
    if (!cam || dijalozi.empty() || !dijalozi[0]) return {};
    // The panel's layout puts a box on the main camera that keeps taps from the game behind
    // the advert; it is the nearest thing to every ray, so the panel looks past it to its own parts.
    auto onPanel = [panel = dijalozi[0]](const engine::GameObject* g) {
        // Climbs from the hit object through its parents, so the panel itself and parts at any
        // depth below it count.
        for (; g; g = g->parent())
            if (g == panel) return true;
        return false;
    };
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(cam->ScreenPointToRay(engine().input().mousePosition().xy()), 30))
        if (onPanel(hit.gameObject())) return hit.gameObject()->name();
    return {};
}

// The names must match the objects in the scene; any other part of the panel takes the tap without
// doing anything.
void NativeInterstitialController::Act(const std::string& name) {
    if (name == "xDugmeNativeInterstitial") UgasiDijaloge();
    else if (name == "InstallDugme" || name == "nativeAd_LargeImage" || name == "nativeAd_icon" ||
             name == "nativeAd_headline" || name == "nativeAd_description")
        OtvoriNativeAd();
    else if (name == "adchoicesDugme") KlikNaAdchoice();
}

void NativeInterstitialController::Update() {
    // Nothing is read while the panel or one of its parents is off, so taps in the game cannot
    // reach Act.
    if (dijalozi.empty() || !dijalozi[0] || !dijalozi[0]->activeInHierarchy()) return;
    // Moves the pressed look of a part through its Animator; parts without one are skipped.
    auto pressedFlag = [this](const std::string& name, bool on) {
        if (name.empty()) return;
        if (engine::GameObject* g = engine().Find(name))
            if (auto* a = g->GetComponent<engine::Animator>()) a->SetBool("dugmePritisnuto", on);
    };
    // The game reads no input under an advert of this kind: the panel reads it itself.
    const engine::InputState& in = engine().input();
    if (in.GetMouseButtonDown(0)) {
        rez2dKamera = NameUnder();
        pressedFlag(rez2dKamera, true);
    }
    if (in.GetMouseButtonUp(0)) {
        std::string name = NameUnder();
        std::string pressed = std::move(rez2dKamera);
        rez2dKamera.clear();
        if (!name.empty() && name == pressed) Act(name);
        // The part that was pressed is released, not the one now under the pointer, so a button
        // goes back to rest even when the finger slid off it.
        pressedFlag(pressed, false);
    }
}
