/*
 * Tells taps, tickles and upward swipes on the pet's eyes and body apart, then asks AnimCtrl for a
 * clip and the need model for more fun. Press records the area, place and time; Hold turns a long
 * press into repeated tickles; Release checks for a swipe, ends the tickle and only then looks for
 * a tap. `time` is shared by all of them, and a tickle resets it, so it is not always the moment
 * of the press. tickleStart keeps a finished tickle from also counting as a tap.
 */
#include "rooms/AvatarHitDetector.hpp"

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "core/EnergyController.hpp"
#include "core/SoundController.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "core/NeedModel.hpp"

namespace {
float Now() { return engine::Time::time(); }
AnimController* Anim() { return AnimController::AnimCtrl; }
bool Tutorial() { return EnergyControllerTutorial::isTutorial; }
}  // namespace

AvatarHitDetector::AvatarHitDetector() {
    Expose("ClickedUpEyeL", &AvatarHitDetector::ClickedUpEyeL);
    Expose("ClickedUpEyeR", &AvatarHitDetector::ClickedUpEyeR);
    Expose("TickleStart", &AvatarHitDetector::TickleStart);
    Expose("EndTickle", &AvatarHitDetector::EndTickle);
    Expose("ClickDownEyeL", &AvatarHitDetector::ClickDownEyeL);
    Expose("ClickDownEyeR", &AvatarHitDetector::ClickDownEyeR);
    Expose("ClickDownBody", &AvatarHitDetector::ClickDownBody);
}

// ------------------------------------------------------------------ pointer

engine::GameObject* AvatarHitDetector::AreaUnderPointer() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit)) return nullptr;
    engine::GameObject* g = hit.gameObject();
    // Anything other than the three colliders counts as no area at all.
    return g && (g == ColliderEyeL || g == ColliderEyeR || g == ColliderBody) ? g : nullptr;
}

engine::Vec3 AvatarHitDetector::PointerInWorld() const {
    engine::Camera* cam = engine::Camera::main();
    engine::Vec3 p = engine::Input::mousePosition();
    if (!cam) return p;
    // One fixed depth for press and release makes their world heights comparable in the tap and
    // swipe tests.
    return cam->ScreenToWorldPoint({p.x, p.y, kTouchDepth});
}

bool AvatarHitDetector::PetMePlease() const { return Tutorial() && tutorialPetMePlease && tutorialPetMePlease(); }

void AvatarHitDetector::Start() {
    // The need model is built after the pet in the main scene.
    if (!EnergyController) EnergyController = engine().Find("EnergyControler");
}

void AvatarHitDetector::Update() {
    // The order matters when press and release fall in one frame: both are handled, and Hold is
    // then skipped because fingerDown is false again.
    if (engine::Input::GetMouseButtonDown(0)) Press();
    if (engine::Input::GetMouseButtonUp(0)) Release();
    if (fingerDown) Hold();
}

void AvatarHitDetector::Press() {
    // Cleared before the early returns, so a release after a press elsewhere cannot match the area
    // of an older press.
    tempTransform = nullptr;
    // The bathroom carries the pet to the toilet: a press on the pet there is the
    // bathroom's, and carrying must neither tickle it nor count as a swipe.
    if (ConstSet::activeRoomIndex == int(ConstSet::Rooms::BathRoom)) return;
    engine::GameObject* area = AreaUnderPointer();
    if (!area) return;
    fingerDown = true;
    tempTransform = area;
    posClickDown = PointerInWorld();
    time = Now();
}

void AvatarHitDetector::Release() {
    if (fingerDown) {
        // The swipe test comes first because it reads the press data, and EndTickle runs while
        // tickleStart is still set.
        engine::Vec3 p = PointerInWorld();
        FingerUp(p.x, p.y, p.z);
        fingerDown = false;
        if (tickleStart) EndTickle();
    }
    if (!PetMePlease()) {
        engine::GameObject* area = AreaUnderPointer();
        // A tap must end on the area where it began; sliding from one eye to the other does
        // nothing.
        if (area && area == tempTransform) {
            engine::Vec3 p = PointerInWorld();
            if (area == ColliderEyeL) ClickedUpEyeL();
            else if (area == ColliderEyeR) ClickedUpEyeR();
            else ClickedUpBody(p.x, p.y, p.z);
        }
    }
    // Reset only after the tap handlers, which refuse while it is set. Bubbles are re-armed last,
    // so one press shows at most one, even if EndTickle asks again.
    tickleStart = false;
    oneBubbleAtATime = true;
}

void AvatarHitDetector::Hold() {
    if (Tutorial()) {
        // When the tutorial asks for petting, a tickle step runs on every held frame; otherwise
        // the delay applies, counted afresh from each step that resets `time`.
        if (PetMePlease() || Now() > time + kTutorialTickleSeconds) TickleStart();
    } else if (Now() > time + kTickleSeconds) {
        TickleStart();
    }
}

// ------------------------------------------------------------------ gestures

void AvatarHitDetector::ClickedUpEyeL() {
    if (!(Now() - time < kTapSeconds) || tickleStart || !Anim()) return;
    if (ConstSet::isSleeping) Anim()->PlayWinkSleepLeft();
    else Anim()->PlayWinkLeft();
}

void AvatarHitDetector::ClickedUpEyeR() {
    if (!(Now() - time < kTapSeconds) || tickleStart || !Anim()) return;
    if (ConstSet::isSleeping) Anim()->PlayWinkSleepRight();
    else Anim()->PlayWinkRight();
}

void AvatarHitDetector::ClickedUpBody(float, float y, float) {
    float now = Now();
    // A tap is short and must not rise by kTapRise or more, which keeps upward swipes out of the
    // hit series.
    if (!(now - time < kTapSeconds) || ConstSet::isSleeping || !(y - posClickDown.y < kTapRise) || tickleStart) return;
    // The window is measured from the last counted tap, so it moves along with the series. Taps in
    // time count 1, 2, 3; a late one sets the count to 0, and the tap after it starts again at 1.
    // Each of them still plays the hit clip.
    if (now < hittime + kHitSeriesSeconds || hitcounter == 0) {
        hittime = now;
        hitcounter++;
    } else {
        // The series lapsed: this tap starts nothing.
        hittime = 0;
        hitcounter = 0;
    }
    if (Anim()) Anim()->PlayHitAnim();
    // The counter restarts at once, while the angry clip waits a second so that the hit just
    // requested is seen first.
    if (hitcounter >= kCrossHits) {
        hittime = 0;
        hitcounter = 0;
        StopTask("PissOff");
        StartTask("PissOff", PissOff());
    }
}

engine::Task AvatarHitDetector::PissOff() {
    co_await engine::WaitSeconds(1);
    if (Anim()) Anim()->PlayPissedOffAnim();
}

void AvatarHitDetector::NeedBubble() {
    // The flag is spent only when a bubble is really shown. Sickness goes before tiredness if both
    // apply.
    if (!oneBubbleAtATime || !BubbleControler) return;
    if (ConstSet::isSick) {
        BubbleControler->ShowBubble(int(ControlBubbles::type::Sick));
        oneBubbleAtATime = false;
    } else if (ConstSet::isTired) {
        BubbleControler->ShowBubble(int(ControlBubbles::type::Tired));
        oneBubbleAtATime = false;
    }
}

void AvatarHitDetector::ChangeFun(int amount) {
    if (!EnergyController) return;
    if (auto* need = EnergyController->GetComponent<NeedModel>()) need->ChangeEnergyLivingRoom(amount);
}

void AvatarHitDetector::TutorialCall(const char* method, int amount, bool withAmount) {
    if (!EnergyController) return;
    if (withAmount) EnergyController->SendMessage(method, amount);
    else EnergyController->SendMessage(method);
}

void AvatarHitDetector::TickleStart() {
    float now = Now();
    // This part runs before the sleep and need checks, so the tutorial counts the petting even
    // when no laugh follows.
    if (Tutorial()) {
        time = now;
        TutorialCall("PettingStarted");
        ChangeFun(kTutorialTickleFun);
    }
    if (ConstSet::isSleeping) return;
    if (ConstSet::isTired || ConstSet::isSick) {
        NeedBubble();
        return;
    }
    // Fun is limited by its own clock, which releasing does not reset, so many short tickles earn
    // no more than one long one.
    if (!Tutorial() && now > tickleStartTime + kTickleFunEvery) {
        tickleStartTime = now;
        ChangeFun(kTickleFun);
    }
    if (Anim()) Anim()->PlayLaughterAnim();
    // Restarting the clock makes Hold wait the full delay before the next step. It also means that
    // FingerUp measures from the last tickle step.
    time = now;
    tickleStart = true;
}

void AvatarHitDetector::FingerUp(float, float y, float) {
    float held = Now() - time;
    // Both limits are exclusive: a flick that is too quick or a drag that is too slow is no swipe,
    // however far it rises.
    if (!(y - posClickDown.y > kSwipeRise) || !(held > kSwipeMinSeconds && held < kSwipeMaxSeconds) ||
        ConstSet::isSleeping)
        return;
    if (ConstSet::isTired || ConstSet::isSick) {
        NeedBubble();
        return;
    }
    if (Tutorial()) return;
    ChangeFun(kSwipeFun);
    if (Anim()) Anim()->PlaySpringAnim();
}

void AvatarHitDetector::EndTickle() {
    if (Tutorial()) {
        ChangeFun(kTutorialTickleEndFun);
        TutorialCall("PettingEnded");
        return;
    }
    if (!ConstSet::isSleeping && (ConstSet::isTired || ConstSet::isSick)) NeedBubble();
    if (Anim()) Anim()->StopLaughter();
}

// Callers that use the exposed eye handlers must send the down call first, because the tap window
// is measured from this time.
void AvatarHitDetector::ClickDownEyeL() { time = Now(); }
void AvatarHitDetector::ClickDownEyeR() { time = Now(); }
void AvatarHitDetector::ClickDownBody() { time = Now(); }

// ------------------------------------------------------------------ shown and hidden

void AvatarHitDetector::OnEnable() {
    if (ConstSet::isSleeping) {
        if (Anim()) Anim()->PlaySleepAnimation();
    } else {
        // An awake pet starts over in silence, and the sounds stop before ResetAnim can request a
        // clip with a new one.
        if (SoundController::sc) SoundController::sc->StopSounds();
        if (Anim()) Anim()->ResetAnim();
    }
    fingerDown = false;
    // A tickle cut off by hiding still has its laugh to end; OnDisable leaves tickleStart set so
    // that this can happen here.
    if (tickleStart) {
        tickleStart = false;
        if (Anim()) Anim()->StopLaughter();
    }
}

void AvatarHitDetector::OnDisable() {
    fingerDown = false;
    if (Anim()) {
        // A pending return would otherwise choose a default clip, and perhaps switch listening on,
        // while the pet is hidden.
        Anim()->StopWaiting();
        Anim()->ForbidListening();
    }
}
