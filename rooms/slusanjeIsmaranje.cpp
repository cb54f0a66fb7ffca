/*
 * Runs one cycle of the pet listening and talking back, which lasts as long as this object is
 * active. OnEnable has the microphone script check for a voice; ProverioSlushanje takes the result
 * and either ends the cycle or starts recording. Pushtam then opens the talking phase for a given
 * time, during which Prica is true and Update moves the mouth from the sound being played. The
 * cycle's endings deactivate the object, and OnDisable resets the state for the next showing.
 */
#include "rooms/slusanjeIsmaranje.hpp"

#include <algorithm>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "rooms/MicControlC.hpp"
#include "services/Comunication.hpp"

namespace {
AnimController* Driver() { return AnimController::AnimCtrl; }
}  // namespace

slusanjeIsmaranje::slusanjeIsmaranje() {
    Expose("ProverioSlushanje", &slusanjeIsmaranje::ProverioSlushanje);
    Expose("Pushtam", &slusanjeIsmaranje::Pushtam);
    Expose("PrekiniSlushanje", &slusanjeIsmaranje::PrekiniSlushanje);
}

engine::Animator* slusanjeIsmaranje::LiveAnimator() {
    if (!AvatarAnimator) return nullptr;
    // The pet is an object of its own; a scene change may take it away first.
    if (!animatorObject_) {
        animatorObject_ = &AvatarAnimator->gameObject();
        animatorObjectId_ = animatorObject_->id();
    }
    // The animator is handed out only while the noted id still leads to the noted object, so
    // AvatarAnimator itself is not touched once the pet has gone.
    return engine().Lookup(animatorObjectId_) == animatorObject_ ? AvatarAnimator : nullptr;
}

void slusanjeIsmaranje::OnEnable() {
    // Called for its side effect: it notes the pet's object and id at the start, so OnDisable can
    // later check them.
    LiveAnimator();
    if (auto* d = Driver()) d->DeactivateListenBubble();
    StartTask("Pocni", Pocni());
}

engine::Task slusanjeIsmaranje::Pocni() {
    // The children come on after this object: the microphone's object is shown a moment later.
    co_await engine::NextFrame();
    engine::Transform& t = transform();
    if (MikrofonSkripta && t.childCount() > 0 && t.GetChild(0)->gameObject().activeInHierarchy())
        MikrofonSkripta->ProveriSlushanje();
}

void slusanjeIsmaranje::OnDisable() {
    // A cycle cut short while talking must not leave the pet marked as speaking.
    const bool wasTalking = Prica;
    // Cleared here because a cut-short talk never reaches the end of CekajGovor. After a normal
    // end Prica is already false, so the speaking flag and the mouth are not reset twice.
    Prica = false;
    if (wasTalking) ConstSet::isSpeaking = false;
    drugipom = 0;
    brojac = 0;
    // Going with the scene: the driver's bubble and the pet may already be gone.
    if (destroyed()) return;
    // An ancestor being destroyed takes this object with it, so the whole parent chain is checked
    // before the driver or the pet is touched.
    for (engine::Transform* t = &transform(); t; t = t->parent())
        if (t->gameObject().destroyed()) return;
    if (auto* d = Driver()) d->DeactivateListenBubble();
    if (wasTalking)
        if (auto* a = LiveAnimator()) a->SetFloat("OtvaranjeUsta", 0);
}

// The argument is ignored: going to the background and coming back both end the cycle.
void slusanjeIsmaranje::OnApplicationPause(bool) {
    if (auto* d = Driver()) d->DeactivateListenBubble();
    gameObject().SetActive(false);
}

void slusanjeIsmaranje::EndCycle() {
    if (auto* d = Driver()) d->DeactivateListenBubble();
    gameObject().SetActive(false);
}

void slusanjeIsmaranje::ProverioSlushanje(bool cuo) {
    // A false result, a native bubble on screen or the tutorial each end the cycle before any
    // recording starts.
    if (!cuo || Comunication::aktivanNativeBubble || EnergyControllerTutorial::isTutorial) {
        EndCycle();
        return;
    }
    if (auto* d = Driver()) {
        d->StopWaiting();
        d->ActivateListenBubble();
    }
    if (MikrofonSkripta) MikrofonSkripta->Snimaj();
    if (AvatarAnimator) AvatarAnimator->SetInteger("idAnim", kListeningAnim);
}

void slusanjeIsmaranje::Pushtam(float time) {
    // A second call replaces the running wait; otherwise the older one would end the talking at
    // its own earlier time.
    StopTask("CekajGovor");
    StartTask("CekajGovor", CekajGovor(time));
}

engine::Task slusanjeIsmaranje::CekajGovor(float time) {
    if (SoundController::sc) SoundController::sc->StopSounds();
    if (auto* d = Driver()) d->DeactivateListenBubble();
    ConstSet::isSpeaking = true;
    Prica = true;
    // A negative time is treated as zero.
    co_await engine::WaitSeconds(std::max(0.0f, time));
    Prica = false;
    ConstSet::isSpeaking = false;
    if (AvatarAnimator) AvatarAnimator->SetFloat("OtvaranjeUsta", 0);
    if (auto* d = Driver()) d->PlayDefaultAnimationFromListening();
    gameObject().SetActive(false);
}

void slusanjeIsmaranje::PrekiniSlushanje() { EndCycle(); }

// Band k covers 2 << k bins, following on from the band before: bins 0-1, 2-5, 6-13 and so on.
// Each bin is weighted by its position plus one, and the sum is divided by the band's last
// position and multiplied by 10. With 0.01 in each bin, band 0 gives 10 * 0.03 / 2 = 0.15 and band
// 1 gives 10 * 0.18 / 6 = 0.3. Bins past count add nothing.
std::array<float, slusanjeIsmaranje::kBands> slusanjeIsmaranje::Bands(const float* spectrum, int count) {
    std::array<float, kBands> out{};
    int bin = 0;
    for (int k = 0; k < kBands; ++k) {
        const int width = 2 << k;
        double sum = 0;
        const int last = bin + width - 1;
        for (; bin <= last; ++bin)
            if (bin < count) sum += double(spectrum[bin]) * double(bin + 1);
        out[std::size_t(k)] = float(10.0 * sum / double(last + 1));
    }
    return out;
}

void slusanjeIsmaranje::MouthStep(const std::array<float, kBands>& bands) {
    curValues = bands;
    const float target = OtvaranjeUsta * (bands[0] + bands[1] + bands[2]);
    // Moves 70% of the way to the target on each step, which softens jumps: from 0 towards 1 it
    // goes to 0.7, then 0.91. The clamp keeps the opening between 0 and 1 however loud the sound
    // is.
    drugipom = std::clamp(drugipom + (target - drugipom) * 0.7f, 0.0f, 1.0f);
    if (AvatarAnimator) {
        AvatarAnimator->SetInteger("idAnim", kListeningAnim);
        // brojac runs from 0 to 30, and in steps 10 to 23 of each 31 the mouth is held shut, so it
        // keeps closing even in a steady sound. drugipom is still updated meanwhile, so the mouth
        // reopens at the current level.
        AvatarAnimator->SetFloat("OtvaranjeUsta", brojac >= 10 && brojac <= 23 ? 0.0f : drugipom);
    }
    if (++brojac >= 31) brojac = 0;
}

void slusanjeIsmaranje::Update() {
    // A rewarded video has the sound now: the pet would record and repeat the advert.
    if (Comunication::blockListeningVideo) {
        EndCycle();
        return;
    }
    // While the pet listens or records there is nothing to mouth, so the spectrum is read only
    // during talking.
    if (!Prica) return;
    engine::AudioListener::GetSpectrumData(samples.data(), kSpectrumSize, 0);
    MouthStep(Bands(samples.data(), kSpectrumSize));
}
