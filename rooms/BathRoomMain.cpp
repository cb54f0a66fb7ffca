/*
 * Turns presses, drags and releases into a bath and a trip to the toilet. Update handles the press
 * and release first, then moves whatever is held, and the release goes to BrushOff, ShowerOff,
 * TowelOff or Drop, which judge what the gesture achieved. Soap under SoapHolder links the bath
 * steps: the brush makes it, the shower step finishes only when none is left, and the towel
 * completes the bath only when both earlier steps are finished. Delayed effects run as named
 * tasks, stopped or checked before they are started again. ConstSet flags carry the state of the
 * bath and the toilet trip outside this class.
 */
#include "rooms/BathRoomMain.hpp"

#include <algorithm>
#include <cmath>

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "core/EnergyController.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "core/NeedModel.hpp"
#include "rooms/LivingRoomMain.hpp"
#include "services/CallByName.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/SmallBehaviours.hpp"

using engine::Vec3;

// Local to TowelHolder, unlike the world positions a drag gives the towels, so TowelsFolded must
// write it with SetLocalPosition.
const Vec3 BathRoomMain::kTowelRest{-1.69f, 1.115f, 0};

using engine::PlayerPrefs;

namespace {
// The screen point gets depth as its z, so the result lies that far in front of the camera. With
// no main camera it is the zero vector.
Vec3 FingerPoint(float depth) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    Vec3 p = engine::Input::mousePosition();
    p.z = depth;
    return cam->ScreenToWorldPoint(p);
}
void Play(int s) {
    if (SoundController::sc) SoundController::sc->PlaySound(s);
}
void Loop(int s) {
    if (SoundController::sc) SoundController::sc->PlayLoopSound(s);
}
void StopLoop(int s) {
    if (SoundController::sc) SoundController::sc->StopLoopSound(s);
}
// Climbs from t through its parents, so a hit on a child's collider counts as a hit on the whole
// object. A null t or a null root gives false.
bool IsOrUnder(const engine::Transform* t, const engine::Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}
void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}
}  // namespace

BathRoomMain::BathRoomMain() {}

// Sizes outside 2 to 6 share the factor 0.86. ToiletSpot divides by the result, so it must never
// be zero.
float BathRoomMain::SizeFactor(int size) {
    switch (size) {
        case 2: return 0.9f;
        case 3: return 0.95f;
        case 4: return 1.0f;
        case 5: return 1.06f;
        case 6: return 1.12f;
        default: return 0.86f;
    }
}

// Scales the table row by growth size and takes out the height of the pet's parent. Design 3 at
// size 5 with pY 0.5 and sY 1 gives x = 1.5 / 1.06 = 1.415 and y = 2.08 / 1.06 - 0.5 = 1.462.
Vec3 BathRoomMain::ToiletSpot(int design, int size, float pY, float sY) {
    // The table covers ten designs; a design beyond it (or none shown) takes the
    // nearest row rather than reading past the table.
    const int d = std::clamp(design, 0, int(kToiletSpots.size()) - 1);
    const engine::Vec2 xy = kToiletSpots[std::size_t(d)];
    const float f = SizeFactor(size);
    // A scale of almost zero would blow up the division below, so it is treated as 1.
    const float scaleY = std::fabs(sY) < 1e-6f ? 1.0f : sY;
    float y = xy.y / f - pY / scaleY;
    // The three smallest sizes get the parent's height back; with a vertical scale of 1 this
    // cancels the subtraction above.
    if (size <= 3) y += pY;
    return {xy.x / f, y, 0};
}

// The more soap there is, the fewer hits each bubble needs: 25 bubbles give 4, 26 give 3, 100 give
// 1 and 101 or more give 0.
int BathRoomMain::CollisionCountFor(int n) {
    if (n <= 25) return 4;
    if (n <= 50) return 3;
    if (n <= 75) return 2;
    if (n <= 100) return 1;
    return 0;
}

// Bubbles already marked for destruction can still be children, so they are left out. Otherwise
// ShowerOff could find soap on a pet that has just been rinsed.
int BathRoomMain::SoapCount() const {
    if (!SoapHolder) return 0;
    int n = 0;
    for (int i = 0; i < SoapHolder->childCount(); ++i)
        if (!SoapHolder->GetChild(i)->gameObject().destroyPending()) ++n;
    return n;
}

// If several designs are active the last one wins. ComputeToiletSpot searches in the same order,
// so the seat and the animated toilet belong to the same design.
engine::GameObject* BathRoomMain::ShownDesign() const {
    if (!ToiletHolder) return nullptr;
    for (int i = ToiletHolder->childCount() - 1; i >= 0; --i)
        if (ToiletHolder->GetChild(i)->gameObject().activeSelf()) return &ToiletHolder->GetChild(i)->gameObject();
    return nullptr;
}

// Found by position alone: it must stay the last child of its design, and its particle system must
// sit on its own first child.
engine::GameObject* BathRoomMain::Leftover(engine::GameObject* design) const {
    if (!design || design->transform().childCount() == 0) return nullptr;
    return &design->transform().GetChild(design->transform().childCount() - 1)->gameObject();
}

void BathRoomMain::SetLeftoverEmission(engine::GameObject* design, bool on) {
    engine::GameObject* left = Leftover(design);
    if (!left || left->transform().childCount() == 0) return;
    if (auto* ps = left->transform().GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>()) {
        if (on) ps->Play();
        else ps->Stop();
    }
}

// A negative param changes only the visibility. Otherwise it selects the animator state: 0 after
// rinsing, 2 once the drops have settled, 1 when the towel is taken.
void BathRoomMain::SetDrops(bool shown, int param) {
    if (!WaterParticlesHolder) return;
    WaterParticlesHolder->gameObject().SetActive(shown);
    if (param >= 0 && WaterParticlesHolder->childCount() > 0)
        if (auto* a = WaterParticlesHolder->GetChild(0)->gameObject().GetComponent<engine::Animator>())
            a->SetInteger("param", param);
}

void BathRoomMain::SetAvatarCollider(bool on) {
    if (!Avatar) return;
    if (auto* c = Avatar->gameObject().GetComponent<engine::BoxCollider>()) c->SetEnabled(on);
}

// Child 0 of a towel is its resting look and child 1 the look while held; Press swaps them and
// this swaps them back. Every towel is moved, because the drag moves every one of them.
void BathRoomMain::TowelsFolded() {
    if (!TowelHolder) return;
    for (int i = 0; i < TowelHolder->childCount(); ++i) {
        engine::Transform* towel = TowelHolder->GetChild(i);
        towel->SetLocalPosition(kTowelRest);
        if (towel->childCount() > 0) towel->GetChild(0)->gameObject().SetActive(true);
        if (towel->childCount() > 1) towel->GetChild(1)->gameObject().SetActive(false);
    }
}

// Each visit starts from nothing: the tools go home, the soap is removed and the finished flags
// are cleared, so a bath cannot be continued from an earlier visit.
void BathRoomMain::OnEnable() {
    RoomFrame::OnEnable();
    activeBrush = finishedBrush = activeShower = finishedShower = activeTowel = false;
    ConstSet::bathingOn = false;
    ConstSet::takingAShit = false;
    if (TowelHolder) TowelHolder->SetLocalPosition({0, 0, 0});
    TowelsFolded();
    if (Shower) Shower->SetLocalPosition({0, 0, 0});
    if (Brush) Brush->SetLocalPosition({0, 0, 0});
    if (Shower && Shower->childCount() > 2) Shower->GetChild(2)->gameObject().SetActive(false);
    // The index runs forward, so this relies on Destroy leaving the bubbles in the child list for
    // now; immediate removal would make it skip every second one.
    if (SoapHolder)
        for (int i = 0; i < SoapHolder->childCount(); ++i) engine().Destroy(&SoapHolder->GetChild(i)->gameObject());
    SetDrops(false, -1);
    SetAvatarCollider(true);
    PetBack();
    ComputeToiletSpot();
    // The hint appears only while the pet needs the toilet and until its first pick-up outside the
    // tutorial, which Press records in handShown.
    if (hand)
        hand->SetActive(!EnergyControllerTutorial::isTutorial && !PlayerPrefs::HasKey("tutorialCompletedFirstTime") &&
                        PlayerPrefs::GetInt("handShown", 0) == 0 && ConstSet::canPiss);
}

void BathRoomMain::OnDisable() {
    // These flags are static and outlive the room, so they are cleared even when the object is
    // being destroyed. Clearing forbidBubble matters when the room closes during ToiletSequence,
    // which otherwise resets it only at its end.
    ConstSet::takingAShit = false;
    ConstSet::forbidBubble = false;
    if (!destroyed()) SetDrops(false, -1);
    ConstSet::bathingOn = false;
    // At the end of the scene the pet may be gone already.
    if (destroyed()) return;
    SetAvatarCollider(false);
    // The pet leaves the room with it, not mid-air on the way to the toilet.
    PetBack();
}

void BathRoomMain::ComputeToiletSpot() {
    if (ToiletHolder)
        for (int i = 0; i < ToiletHolder->childCount(); ++i)
            if (engine::GameObject* left = Leftover(&ToiletHolder->GetChild(i)->gameObject())) left->SetActive(false);
    // Stays -1 when no design is active; ToiletSpot then clamps it to row 0.
    int design = -1;
    if (ToiletHolder)
        for (int i = ToiletHolder->childCount() - 1; i >= 0; --i)
            if (ToiletHolder->GetChild(i)->gameObject().activeSelf()) {
                design = i;
                break;
            }
    if (design < 0 || design >= int(kToiletSpots.size()))
        engine::Log::Warning("bathroom: toilet design ", design, " has no seat in the table; using the nearest");
    // Without a parent these values leave the table position unshifted.
    float pY = 0, sY = 1;
    if (Avatar && Avatar->parent()) {
        pY = Avatar->parent()->localPosition().y;
        sY = Avatar->parent()->localScale().y;
    }
    positionForTakingADump = ToiletSpot(design, ConstSet::size, pY, sY);
}

// The seat is stored in the space of the pet's parent, where Drop needs it, while the drag
// distance in Update is measured in world space. Converting on each call keeps it right if the
// parent moves.
Vec3 BathRoomMain::SpotInWorld() const {
    if (Avatar && Avatar->parent()) return Avatar->parent()->TransformPoint(positionForTakingADump);
    return positionForTakingADump;
}

// Press comes before the drag code, so an object follows the finger from the first frame. Release
// comes before it too, so an object just put back is not pulled to the finger again, and Drop
// judges the distance stored by an earlier frame.
void BathRoomMain::Update() {
    BackKey();
    if (engine::Input::GetMouseButtonDown(0)) Press();
    if (engine::Input::GetMouseButtonUp(0)) Release();
    const Vec3 finger = FingerPoint(kDragDepth);
    if (activeBrush && Brush) {
        Brush->SetPosition(finger + brushDiff);
        const Vec3 b = Brush->position();
        // The movement is measured against the previous frame, so a brush held still, or one
        // moving 0.1 units or less per frame, makes no soap.
        const bool moved = (b - oldBrushPos).Length() > 0.1f;
        const engine::Rect& r = brushArea;
        const bool inside = b.x > r.x && b.x < r.x + r.width && b.y > r.y && b.y < r.y + r.height;
        if (moved && inside && SoapCount() < kMaxSoap) MakeSoap(finger);
        oldBrushPos = b;
    }
    if (activeShower && Shower) {
        Vec3 p = finger + brushDiff;
        // Clamped after the grab offset is added, so the limits apply to the shower itself and not
        // to the finger. Sideways movement is free.
        p.y = std::clamp(p.y, showerRangeY.x, showerRangeY.y);
        Shower->SetPosition(p);
    }
    // Towels ignore the grab offset and centre on the finger.
    if (activeTowel && TowelHolder)
        for (int i = 0; i < TowelHolder->childCount(); ++i) TowelHolder->GetChild(i)->SetPosition(finger);
    if (ConstSet::takingAShit && Avatar) {
        Avatar->SetPosition(finger + brushDiff);
        // The pet shrinks as it nears the seat: 2.5 units away or more gives 0.55 + 0.18 * 2.5 =
        // 1.0, one unit gives 0.73, and on the seat it is 0.55, the scale Drop also sets. The cap
        // keeps a far drag from enlarging it beyond 1.
        magnitude = std::min(kMaxMagnitude, (Avatar->position() - SpotInWorld()).Length());
        const float s = 0.55f + 0.18f * magnitude;
        Avatar->SetLocalScale({s, s, 1});
    }
    SetAvatarCollider(ConstSet::canPiss);
    if (!BubblesSuspended()) BubbleTimer();
    if (ConstSet::levelUpActive && hand) hand->SetActive(false);
    BathActivity();
}

void BathRoomMain::BathActivity() {
    // A bath started and then left alone (nothing held, no soap on the pet) ends,
    // so the toilet and the need decay are not held back for the rest of the visit.
    const bool idle = ConstSet::bathingOn && !BubblesSuspended() && SoapCount() == 0;
    // A wait already running is left alone, since restarting it every frame would never let it
    // end. Taking a tool or making soap cancels it, so the idle time has to be unbroken.
    if (idle && !IsTaskRunning("BathIdle")) StartTask("BathIdle", BathIdle());
    else if (!idle && IsTaskRunning("BathIdle")) StopTask("BathIdle");
}

// Only bathingOn is cleared. The finished flags stay, so after a pause the towel can still
// complete the bath.
engine::Task BathRoomMain::BathIdle() {
    co_await engine::WaitSeconds(kBathIdleSeconds);
    ConstSet::bathingOn = false;
}

// The first hit alone decides which tool or tap target is meant, but the pet is looked for among
// all hits, because another collider may lie in front of it.
void BathRoomMain::Press() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    pressed_ = nullptr;
    const auto hits = engine::Physics::RaycastAll(cam->ScreenPointToRay(engine::Input::mousePosition().xy()));
    if (hits.empty()) return;
    const engine::Transform* first = &hits.front().gameObject()->transform();
    const Vec3 finger = FingerPoint(kDragDepth);
    if (Brush && IsOrUnder(first, Brush)) {
        // Keeps the distance between the finger and the brush's origin, so the brush does not jump
        // when grabbed. The shower and the pet use the same field.
        brushDiff = Brush->position() - finger;
        oldBrushPos = Brush->position();
        activeBrush = true;
        finishedBrush = false;
        Loop(kBrushLoop);
    } else if (Shower && IsOrUnder(first, Shower)) {
        brushDiff = Shower->position() - finger;
        ConstSet::bathingOn = true;
        activeShower = true;
        // Taking the shower again reopens the step; ShowerOff must find the pet free of soap to
        // close it once more.
        finishedShower = false;
        if (Shower->childCount() > 2) Shower->GetChild(2)->gameObject().SetActive(true);
        StopTask("ShowerSound");
        StartTask("ShowerSound", ShowerSound());
    } else if (TowelHolder && IsOrUnder(first, TowelHolder)) {
        // Passes the current visibility back in, so taking the towel changes the animation of
        // drops already there but does not make hidden ones appear.
        SetDrops(WaterParticlesHolder && WaterParticlesHolder->gameObject().activeSelf(), 1);
        StopTask("HideDrops");
        StartTask("HideDrops", HideDropsAfter(1.4));
        ConstSet::bathingOn = true;
        activeTowel = true;
        for (int i = 0; i < TowelHolder->childCount(); ++i) {
            engine::Transform* towel = TowelHolder->GetChild(i);
            if (towel->childCount() > 0) towel->GetChild(0)->gameObject().SetActive(false);
            if (towel->childCount() > 1) towel->GetChild(1)->gameObject().SetActive(true);
        }
        Play(kTowelSound);
    }
    // The pet's own collider is on only while it needs the toilet; any hit on it counts.
    if (Avatar && ConstSet::canPiss)
        for (const auto& h : hits)
            if (h.gameObject() == &Avatar->gameObject()) {
                brushDiff = Avatar->position() - finger;
                // The pet cannot be picked up during a bath; bathingOn has to end first, through
                // the towel or the idle timeout.
                if (!ConstSet::bathingOn) {
                    // A pet grabbed again while still on the toilet is already carried. Saving its
                    // place then would make the seat its resting place, and PetBack would leave it
                    // there.
                    if (!carried_) {
                        restPosition_ = Avatar->localPosition();
                        restScale_ = Avatar->localScale();
                        carried_ = true;
                    }
                    if (!EnergyControllerTutorial::isTutorial) {
                        if (hand) hand->SetActive(false);
                        PlayerPrefs::SetInt("handShown", 1);
                    }
                    HideAllBubbles();
                    if (AnimController::AnimCtrl) {
                        AnimController::AnimCtrl->StopWaiting();
                        AnimController::AnimCtrl->ForbidListening();
                    }
                    // From here on Update drags the pet and Release ends in Drop.
                    ConstSet::takingAShit = true;
                    Show(colliderForbidClick, true);
                    Show(AvatarShadow, false);
                }
                break;
            }
    // Only remembered here: the tap takes effect in Release if the finger lifts over the same
    // object.
    if (ScrubRoomIcon && IsOrUnder(first, ScrubRoomIcon)) pressed_ = ScrubRoomIcon;
    else if (ToiletHolder)
        for (int i = 0; i < ToiletHolder->childCount(); ++i)
            if (IsOrUnder(first, ToiletHolder->GetChild(i))) pressed_ = ToiletHolder->GetChild(i);
}

void BathRoomMain::Release() {
    if (activeBrush) BrushOff();
    if (activeShower) ShowerOff();
    if (activeTowel) TowelOff();
    if (ConstSet::takingAShit) Drop();
    // Cleared before the early returns, so an abandoned press cannot act on a later release.
    engine::Transform* was = pressed_;
    pressed_ = nullptr;
    if (!was) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    // A second ray checks where the finger lifted; sliding off the icon or toilet cancels the tap.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit)) return;
    if (!IsOrUnder(&hit.gameObject()->transform(), was)) return;
    if (was == ScrubRoomIcon) {
        StopTask("ToBrushingRoom");
        StartTask("ToBrushingRoom", ToBrushingRoom());
    } else {
        StopTask("Flush");
        StartTask("Flush", Flush());
    }
}

// Builds a bubble by copying the sprite and collider settings of Soap one by one. Anything else
// added to that template reaches the bubbles only if it is copied here as well.
void BathRoomMain::MakeSoap(Vec3 finger) {
    if (!Soap || !SoapHolder) return;
    std::uniform_real_distribution<float> jitter(-0.2f, 0.2f);
    engine::GameObject* bubble = engine().CreateObject(Soap->name(), &SoapHolder->gameObject());
    bubble->SetLayer(Soap->layer());
    bubble->transform().SetPosition({finger.x + jitter(rng_), finger.y + jitter(rng_), -1});
    bubble->transform().SetLocalScale(Soap->transform().localScale());
    if (auto* s = Soap->GetComponent<engine::SpriteRenderer>()) {
        auto* copy = bubble->AddComponent<engine::SpriteRenderer>();
        copy->sprite = s->sprite;
        copy->size = s->size;
        copy->color = s->color;
        copy->sortingOrder = s->sortingOrder;
        copy->sortingLayer = s->sortingLayer;
    }
    if (auto* b = Soap->GetComponent<engine::BoxCollider>()) {
        auto* copy = bubble->AddComponent<engine::BoxCollider>();
        copy->center = b->center;
        copy->size = b->size;
    }
    bubble->AddComponent<ParticleCollisionSc>();
    bubble->SetActive(true);
    const int n = SoapCount();
    // Recomputed with every bubble, the new one included, so the 26th lowers the shared hit count
    // from 4 to 3.
    ConstSet::collisionCountForSoap = CollisionCountFor(n);
    ConstSet::bathingOn = true;
    if (DirtHolder)
        for (int i = 0; i < DirtHolder->childCount(); ++i)
            if (auto* s = DirtHolder->GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>())
                s->color = {1, 1, 1, 0.3f - 0.0033f * float(n)};
}

void BathRoomMain::BrushOff() {
    StopLoop(kBrushLoop);
    if (Brush) Brush->SetLocalPosition({0, 0, 0});
    activeBrush = false;
    finishedBrush = true;
    if (SoapCount() > 0) ConstSet::bathingOn = true;
}

void BathRoomMain::ShowerOff() {
    activeShower = false;
    if (Shower && Shower->childCount() > 2) Shower->GetChild(2)->gameObject().SetActive(false);
    if (Shower) Shower->SetLocalPosition({0, 0, 0});
    // With soap left the step stays unfinished and the dirt keeps its faded look, so the player
    // has to take the shower again.
    if (SoapCount() == 0) {
        finishedShower = true;
        SetDrops(true, 0);
        StopTask("DropsSettle");
        StartTask("DropsSettle", DropsSettle());
        if (DirtHolder)
            for (int i = 0; i < DirtHolder->childCount(); ++i)
                if (auto* s = DirtHolder->GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>())
                    s->color.a = 0;
    }
    // The task goes first: after a press shorter than 0.2 seconds it would otherwise start the
    // loop once the loop had been stopped.
    StopTask("ShowerSound");
    StopLoop(kShowerLoop);
    Play(kShowerEnd);
}

void BathRoomMain::TowelOff() {
    if (SoundController::sc) SoundController::sc->StopLoopSound(kTowelSound);
    // Letting go of the towel early still folds it and hides the drops below, but gives no
    // cleanness and leaves bathingOn set.
    if (finishedShower && finishedBrush && activeTowel) {
        ConstSet::bathingOn = false;
        if (!EnergyControllerTutorial::isTutorial) {
            if (EnergyControllerTrans)
                if (auto* e = EnergyControllerTrans->gameObject().GetComponent<NeedModel>())
                    e->ChangeEnergyCleanness(50);
            engine().SendMessageTo("AchievementsCounter", "OkupaoZecicu");
            StopTask("VideoOffer");
            StartTask("VideoOffer", VideoOffer());
        }
    }
    SetDrops(false, -1);
    activeTowel = false;
    TowelsFolded();
}

// The counter is kept in the preferences. Counts 0 and 2 make the offer, 1 and 3 only move the
// counter on, and from 4 the task ends at once, so two of the first four baths lead to an offer.
engine::Task BathRoomMain::VideoOffer() {
    co_await engine::WaitSeconds(0.01);
    if (EnergyControllerTutorial::isTutorial) co_return;
    const int c = PlayerPrefs::GetInt("AfterShowerVideoTime_Counter", 0);
    if (c > 3) co_return;
    if (c % 2 == 0) {
        ConstSet::afterShowerDialog_bathroom = true;
        engine::GameObject* g = engine().FindNeeded("ControlFlow", "the after-bath video offer");
        if (auto* cf = g ? g->GetComponent<::ControlFlow>() : nullptr) cf->DialogVideoAfterShower();
        else engine::Log::Warning("bathroom: no navigator for the after-bath video offer");
    }
    PlayerPrefs::SetInt("AfterShowerVideoTime_Counter", c + 1);
}

engine::Task BathRoomMain::ShowerSound() {
    Play(kShowerStart);
    co_await engine::WaitSeconds(0.2);
    Loop(kShowerLoop);
}

engine::Task BathRoomMain::HideDropsAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    SetDrops(false, -1);
}

// Reads the visibility after the wait, so drops the towel has hidden in the meantime stay hidden.
engine::Task BathRoomMain::DropsSettle() {
    co_await engine::WaitSeconds(2.4);
    SetDrops(WaterParticlesHolder && WaterParticlesHolder->gameObject().activeSelf(), 2);
}

void BathRoomMain::Drop() {
    if (magnitude < kSeatDistance) {
        // Cleared first so that Update stops dragging and scaling the pet. carried_ stays set,
        // which lets PetBack return it after the sequence.
        ConstSet::takingAShit = false;
        magnitude = 0;
        if (Avatar) {
            Avatar->SetLocalPosition(positionForTakingADump);
            Avatar->SetLocalScale({0.55f, 0.55f, 1});
        }
        StopTask("ToiletSequence");
        StartTask("ToiletSequence", ToiletSequence());
    } else {
        PetBack();
    }
}

// Bubbles are held back while the pet sits. After three seconds the need is settled, through
// NeedModel in the house or by name in the tutorial, and the pet goes back to its saved place.
engine::Task BathRoomMain::ToiletSequence() {
    if (EnergyControllerTutorial::isTutorial && EnergyControllerTrans)
        ui::CallByName(&EnergyControllerTrans->gameObject(), "DragedToToilet");
    ConstSet::forbidBubble = true;
    if (AnimController::AnimCtrl) AnimController::AnimCtrl->PlayShitAnimation();
    co_await engine::WaitSeconds(3);
    engine::GameObject* design = ShownDesign();
    if (EnergyControllerTutorial::isTutorial) {
        if (EnergyControllerTrans) ui::CallByName(&EnergyControllerTrans->gameObject(), "FinishedToilet");
    } else if (EnergyControllerTrans) {
        if (auto* e = EnergyControllerTrans->gameObject().GetComponent<NeedModel>()) e->ShitTaken();
    }
    // An earlier flush may still be in its six-second wait and would hide the new leftover when it
    // ended.
    StopTask("Flush");
    if (engine::GameObject* left = Leftover(design)) {
        left->SetActive(false);
        // A flush cut short may have left the particles stopped, so they are started again here.
        SetLeftoverEmission(design, true);
        left->SetActive(true);
    }
    PetBack();
    ConstSet::forbidBubble = false;
}

// Can be called with nothing carried: the pet is moved only if Press saved a place for it, and the
// click blocker and shadow are reset either way.
void BathRoomMain::PetBack() {
    ConstSet::takingAShit = false;
    Show(colliderForbidClick, false);
    // Back where the navigator placed it, at its growth size.
    if (Avatar && carried_) {
        Avatar->SetLocalPosition(restPosition_);
        Avatar->SetLocalScale(restScale_);
    }
    carried_ = false;
    Show(AvatarShadow, true);
}

// The pull flag is on for half a second. Emission stops with the sound, the leftover stays six
// more seconds while its last particles run out, and emission is then switched on again for the
// next one.
engine::Task BathRoomMain::Flush() {
    engine::GameObject* design = ShownDesign();
    auto* anim = design ? design->GetComponent<engine::Animator>() : nullptr;
    if (anim) anim->SetBool("toiletPull", true);
    co_await engine::WaitSeconds(0.5);
    Play(kFlushSound);
    if (anim) anim->SetBool("toiletPull", false);
    SetLeftoverEmission(design, false);
    co_await engine::WaitSeconds(6);
    if (engine::GameObject* left = Leftover(design)) left->SetActive(false);
    SetLeftoverEmission(design, true);
}

engine::Task BathRoomMain::ToBrushingRoom() {
    Play(0);
    co_await engine::WaitSeconds(0.2);
    if (!engine().sceneTable().Has(kBrushingScene)) {
        // Without the brushing room the loader would reload the house instead.
        engine::Log::Warning("bathroom: there is no brushing room (scene ", kBrushingScene, ") yet; staying here");
        co_return;
    }
    // Written before the loader is switched on, so the target is in place when the loader starts.
    ConstSet::sceneIndexToLoad = kBrushingScene;
    if (Loader) Loader->SetActive(true);
}

// An advert is dropped here, so this room shows a bubble only for a need.
void BathRoomMain::ChooseBubble() {
    const int kind = LivingRoomMain::NeedBubble();
    if (kind != int(ControlBubbles::type::NativeAd)) ShowBubble(kind);
}
