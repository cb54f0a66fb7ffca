/*
 * Drives the wheel's animator speed and turns presses on named scene objects into button actions.
 * Two flags hold the phase: okreciTocak is true while the speed is being driven, and vrtiTocak
 * tells speeding up from braking. Enabling the component starts a short delayed task, FixedUpdate
 * then ramps the speed, and the stop button flips vrtiTocak. Once braking reaches zero,
 * ZaustaviTocak freezes the wheel and hands over to tocakSrece for the prize.
 */
#include "ui/wheeloffortune.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "ui/tocakSrece.hpp"

namespace {
SoundController* Bank() { return SoundController::sc; }
}  // namespace

wheeloffortune::wheeloffortune() {
    Expose("LampiceAnimacija", &wheeloffortune::LampiceAnimacija);
    Expose("ZaustaviTocak", &wheeloffortune::ZaustaviTocak);
    Expose("Dugme_Stop_Klik", &wheeloffortune::Dugme_Stop_Klik);
    Expose("Dugme_Close_Klik", &wheeloffortune::Dugme_Close_Klik);
    Expose("Dugme_Collect_Klik", &wheeloffortune::Dugme_Collect_Klik);
    Expose("Dugme_Watch_Klik", &wheeloffortune::Dugme_Watch_Klik);
    Expose("OdgledaoJeVideo", &wheeloffortune::OdgledaoJeVideo);
}

void wheeloffortune::OnEnable() {
    vrtiTocak = true;
    // Keeps FixedUpdate from ramping until the start task has finished its delay.
    okreciTocak = false;
    if (animTocka) {
        animTocka->SetEnabled(true);
        animTocka->speed = 1;
        animTocka->SetBool("pokreniTocak", false);
    }
    LampiceAnimacija(1);
    if (Bank()) Bank()->PlayLoopSound(kSpinLoop);
    // Marks that no field has been seen yet, so the first one read in the new spin makes no tick.
    lastField_ = -1;
    StartTask("PokreniTocak", PokreniTocak());
}

engine::Task wheeloffortune::PokreniTocak() {
    LampiceAnimacija(2);
    if (animTocka) {
        animTocka->speed = 1;
        animTocka->SetBool("pokreniTocak", false);
    }
    co_await engine::WaitSeconds(kStartDelay);
    if (animTocka) {
        animTocka->SetEnabled(true);
        animTocka->SetBool("pokreniTocak", true);
    }
    okreciTocak = true;
}

void wheeloffortune::FixedUpdate() {
    if (okreciTocak) Ramp(engine::Time::fixedDeltaTime());
}

// Speeding up adds ubrzanje * dt * brzina per step, and braking removes a fifth of that. With the
// default values, a step of 0.001 s adds 2 or removes 0.4. Without an animator nothing moves, and
// the stop is never reached from here.
void wheeloffortune::Ramp(float dt) {
    if (!animTocka) return;
    float& speed = animTocka->speed;
    if (vrtiTocak) {
        // The test comes before the addition, so one step may overshoot kTopSpeed; the next step
        // sets it back to exactly that.
        speed = speed < kTopSpeed ? speed + ubrzanje * dt * brzina : kTopSpeed;
        if (lampice && lampice->speed <= kLightsTopSpeed) lampice->speed += speed / 1000;
        return;
    }
    speed = speed - ubrzanje * dt * brzina / 5;
    if (lampice) {
        if (lampice->speed > 0) lampice->speed -= speed / 2500;
        else lampice->speed = 1;
    }
    // The last step may go below zero; the animator is then disabled, so the wheel does not run
    // backwards.
    if (speed <= 0) ZaustaviTocak();
}

// The order matters: clearing the flag ends the ramp, so the prize is paid once, and disabling the
// animator fixes the angle before StaoJeTocak reads it.
void wheeloffortune::ZaustaviTocak() {
    okreciTocak = false;
    // The wheel stays at the angle it reached.
    if (animTocka) animTocka->SetEnabled(false);
    if (tocak) tocak->StaoJeTocak();
    LampiceAnimacija(3);
}

void wheeloffortune::LampiceAnimacija(int stanje) {
    if (!lampice) return;
    if (stanje == 1) lampice->SetInteger("id", 0);
    else if (stanje == 2) lampice->SetInteger("id", 1);
    else if (stanje == 3) lampice->SetInteger("id", 2);
}

// Returns the name of the object hit under the pointer, or an empty string when there is no camera
// or no hit. The ray starts 4.71 units along its direction, so anything nearer is passed over, and
// it reaches 300 units from there.
std::string wheeloffortune::NameUnderFinger() const {
    const engine::Camera* cam = HudCamera ? HudCamera : engine::Camera::main();
    if (!cam) return {};
    engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition().xy());
    ray.origin = ray.origin + ray.direction * 4.71f;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, 300)) return {};
    return hit.gameObject() ? hit.gameObject()->name() : std::string();
}

void wheeloffortune::SetPressed(const std::string& name, bool on) {
    if (name.empty()) return;
    if (auto* g = engine().Find(name))
        if (auto* a = g->GetComponent<engine::Animator>()) a->SetBool("dugmePritisnuto", on);
}

void wheeloffortune::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        rez2dKamera = NameUnderFinger();
        SetPressed(rez2dKamera, true);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        pom = NameUnderFinger();
        SetPressed(pom, true);
        // A click counts only when press and release land on objects of the same name; sliding off
        // a button cancels it.
        if (!pom.empty() && pom == rez2dKamera) ActByName(pom);
        SetPressed(rez2dKamera, false);
        rez2dKamera.clear();
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Space) && tocak) tocak->PodesiPolja();
    // The pointer ticks each time a field border passes under it.
    if (okreciTocak && tocak) {
        // Uses the same reading as the prize, so ticks and result agree on the borders: moving
        // from 44 to 45 degrees goes from field 0 to 1 and ticks once.
        const int field = tocak->OdrediNagradu();
        if (lastField_ >= 0 && field != lastField_) tocak->ZvukZaPokazivac();
        lastField_ = field;
    }
}

// Matches part of the name, so prefixes and suffixes are allowed; the first match in this order
// wins.
void wheeloffortune::ActByName(const std::string& name) {
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (has("WatchDugme")) Dugme_Watch_Klik();
    else if (has("CloseDugme")) Dugme_Close_Klik();
    else if (has("StopDugme")) Dugme_Stop_Klik();
    else if (has("CollectDugme")) Dugme_Collect_Klik();
}

void wheeloffortune::Dugme_Stop_Klik() {
    if (Bank()) Bank()->PlaySound(0);
    // Ignores presses before the spin has started and repeated presses while it is braking; only
    // the click sound is heard.
    if (!okreciTocak || !vrtiTocak) return;
    vrtiTocak = false;
    if (tocak) tocak->KliknuoStop();
    if (Bank()) {
        Bank()->StopLoopSound(kSpinLoop);
        Bank()->PlaySound(kStopSound);
    }
}

// At rest it collects and leaves, in that order, because IzadjiIzEkrana does nothing until
// SakupiNagradu has unlocked it. While the wheel is speeding up it acts as the stop button, and
// while braking it does nothing.
void wheeloffortune::Dugme_Close_Klik() {
    if (!okreciTocak) {
        if (Bank()) Bank()->PlaySound(0);
        if (tocak) {
            tocak->SakupiNagradu();
            tocak->IzadjiIzEkrana();
        }
        return;
    }
    if (vrtiTocak) Dugme_Stop_Klik();
}

void wheeloffortune::Dugme_Collect_Klik() {
    if (!okreciTocak && tocak) tocak->SakupiNagradu();
}

void wheeloffortune::Dugme_Watch_Klik() {
    if (okreciTocak || !ConstSet::hasVideo) return;
    // Without the object that plays videos, the player gets the new spin at once.
    if (!engine().FindNeeded("Comunication", "spin again video")) {
        if (tocak) tocak->ResetujSve();
        return;
    }
    ConstSet::videoType = ConstSet::VideoAdType::SpinAgain;
    engine().SendMessageTo("Comunication", "PustiVideoReklame");
}

void wheeloffortune::OdgledaoJeVideo() {
    if (tocak) tocak->ResetujSve();
}
