/*
 * Runs a visit to the dentist: the finger picks up a tool, drags and aims it, and on release the
 * tool goes back, while the treatments reported by the DCaries spots are counted. Update handles a
 * press, a release, a held tool or the moving scaler hint, in that order, one per frame. Finished
 * treatments lead to CheckForCompletion, which saves them and, when all are done, plays the cheer
 * and ends the sickness. DialogOff has to run before the first pick, because it records the
 * resting poses that ReturnTools restores. Avatar animations share one task, so a new one replaces
 * the one running.
 */
#include "rooms/DentistController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "rooms/DCaries.hpp"
#include "rooms/FoamPool.hpp"
#include "services/Comunication.hpp"

using engine::PlayerPrefs;

bool DentistController::dentistMouseDown = false;
bool DentistController::oneEndFix = false;

namespace {
constexpr double kEffectHideDelay = 1;
constexpr double kCheerDelay = 1.5;
constexpr double kCheerLength = 2.5;
constexpr double kTreatedLength = 0.833;
constexpr float kDegreesPerRadian = 57.3f;
constexpr float kAimHeight = 10;
constexpr float kSuctionLimitWidening = 2;
constexpr int kFoamOneIn = 10;
constexpr float kFoamScaleMin = 1.6f, kFoamScaleMax = 2.0f;
constexpr float kHintPulse = 1.2f;
constexpr float kHintSnap = 0.001f;
constexpr float kHintArrive = 0.05f;
}  // namespace

DentistController::DentistController() {
    Expose("DialogOff", &DentistController::DialogOff);
    Expose("Finished1", &DentistController::Finished1);
    Expose("FinishedOnePlaque", &DentistController::FinishedOnePlaque);
    Expose("Finished3", &DentistController::Finished3);
    Expose("Finished4", &DentistController::Finished4);
    Expose("Fixxx", &DentistController::Fixxx);
    Expose("EndFix", &DentistController::EndFix);
    Expose("ResetStepsForTheGreenThing", &DentistController::ResetStepsForTheGreenThing);
}

void DentistController::Awake() {
    // The flags are shared with the spots; a new visit starts with the finger up.
    dentistMouseDown = false;
    oneEndFix = false;
}

void DentistController::OnEnable() { shownFrame_ = engine::Time::frameCount(); }

void DentistController::Play(int id) {
    if (SoundController::sc) SoundController::sc->PlaySound(id);
}

// The entry key is read before it is set, so the welcome is for the first visit. When it shows,
// this method does not call DialogOff, so the closing of the pages has to.
void DentistController::Start() {
    if (SoundController::sc) SoundController::sc->PlayLoopSound(kOfficeLoop);
    const bool welcome = PlayerPrefs::GetInt("DentistSceneEnterNumber", 0) <= 0;
    if (WelcomeDialog) WelcomeDialog->SetActive(welcome);
    PlayerPrefs::SetInt("DentistSceneEnterNumber", 1);
    if (engine().FindNeeded("AchievementsCounter", "OtisaoKodZubara")) engine().SendMessageTo("AchievementsCounter", "OtisaoKodZubara");
    // No tool works until the welcome pages are gone; the last page switches us on again.
    if (welcome && WelcomeDialog) gameObject().SetActive(false);
    else DialogOff();
}

// Call this only while the tools are at rest: a tool caught in mid-drag would have that pose
// recorded as its home.
void DentistController::DialogOff() {
    ChooseHint();
    for (std::size_t i = 0; i < dentistDevices.size(); ++i)
        if (engine::GameObject* d = dentistDevices[i]) {
            PositionsDevices[i] = d->transform().localPosition();
            RotationDevices[i] = d->transform().localRotation();
        }
}

// Hands are the children of Tut's first child, numbered in the order ChooseHint tries them: 0
// brush, 1 scaler, 2 drill, 3 suction. A missing object gives null, which callers must check.
engine::GameObject* DentistController::Hand(int index) const {
    if (!Tut || Tut->transform().childCount() == 0) return nullptr;
    engine::Transform* hands = Tut->transform().GetChild(0);
    return index < hands->childCount() ? &hands->GetChild(index)->gameObject() : nullptr;
}

// The moving part is the first child of hand 1, so ScalerHint can shift and scale it while the
// hand itself stays put.
engine::Transform* DentistController::ScalerHand() const {
    engine::GameObject* h = Hand(1);
    return h && h->transform().childCount() > 0 ? h->transform().GetChild(0) : nullptr;
}

// Shows at most one hand, for the first flag in line that is still set. A saved value above 0
// clears a flag, and nothing here sets it again; with the brush and scaler flags cleared, for
// example, the drill's hand is next.
void DentistController::ChooseHint() {
    for (int i = 0; i < 4; ++i)
        if (engine::GameObject* h = Hand(i)) h->SetActive(false);
    if (Tut) Tut->SetActive(false);
    if (PlayerPrefs::GetInt("activateBrushHand", 0) > 0) activateBrushHand = false;
    if (PlayerPrefs::GetInt("activateGreenThingHand", 0) > 0) activateGreenThingHand = false;
    if (PlayerPrefs::GetInt("activateDrillHand", 0) > 0) activateDrillHand = false;
    if (PlayerPrefs::GetInt("activateSuctionHand", 0) > 0) activateSuctionHand = false;
    int hand = -1;
    if (activateBrushHand) {
        hand = 0;
    } else if (activateGreenThingHand) {
        // The scaler's turn means the teeth were brushed in this visit or the last one.
        if (BodyColor) BodyColor->Fixed3();
        else Finished3();
        // ChooseHint also runs after a release, so the scaler hint begins again at the tool each
        // time.
        ResetStepsForTheGreenThing();
        hand = 1;
    } else if (activateDrillHand) {
        hand = 2;
    } else if (activateSuctionHand) {
        hand = 3;
    }
    if (hand < 0) return;
    if (Tut) Tut->SetActive(true);
    if (engine::GameObject* h = Hand(hand)) h->SetActive(true);
}

// Update clears selectedDevice before each Pick, so at most one entry is set; -1 means no tool is
// held.
int DentistController::HeldTool() const {
    for (int i = 0; i < 4; ++i)
        if (selectedDevice[std::size_t(i)]) return i;
    return -1;
}

void DentistController::Update() {
    // The touch that switched us on belongs to the page that closed.
    if (engine::Time::frameCount() == shownFrame_) return;
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (Comunication::Chartboost) {
            engine().SendMessageTo("Comunication", "SkloniChartboost");
        } else {
            Play(kClickSound);
            Close();
        }
        return;
    }
    engine::Camera* cam = engine::Camera::main();
    auto underPointer = [cam]() -> engine::GameObject* {
        engine::RaycastHit hit;
        if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit))
            return nullptr;
        return hit.gameObject();
    };
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::GameObject* g = underPointer();
        // The X counts as clicked only when both the press and the release land on it, so sliding
        // off cancels.
        xPressed_ = g && g == xButton;
        for (int i = 0; i < 4 && g; ++i)
            if (g == dentistDevices[std::size_t(i)]) {
                selectedDevice.fill(false);
                dentistMouseDown = true;
                Pick(i);
                break;
            }
        return;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        // With this down, the next DCaries::Update stops treating and drops its contact flags.
        dentistMouseDown = false;
        // HeldTool reads selectedDevice, so the tools must go back before the array is cleared.
        if (HeldTool() >= 0) ReturnTools();
        selectedDevice.fill(false);
        EndFix();
        CheckForCompletion();
        IdleRequest();
        if (xPressed_ && xButton && underPointer() == xButton) {
            xPressed_ = false;
            Play(kClickSound);
            Close();
            return;
        }
        xPressed_ = false;
        ChooseHint();
        return;
    }
    if (int held = HeldTool(); held >= 0) {
        MoveAndAim(held);
        return;
    }
    if (activateGreenThingHand) ScalerHint();
}

// A device's children are found by position: child 1 carries the effect, and child 2 is switched
// on while the tool is held and marks where the brush leaves foam. A device with fewer children
// skips those parts.
void DentistController::Pick(int tool) {
    for (int i = 0; i < 4; ++i)
        if (engine::GameObject* h = Hand(i)) h->SetActive(false);
    if (Tut) Tut->SetActive(false);
    const std::size_t t = std::size_t(tool);
    selectedDevice[t] = true;
    engine::GameObject* device = dentistDevices[t];
    if (engine::GameObject* fx = particlesForDevices[t]; fx && device && device->transform().childCount() > 1) {
        fx->transform().SetParent(device->transform().GetChild(1), false);
        fx->transform().SetLocalPosition({0, 0, 0});
        fx->transform().SetLocalEulerAngles({0, 90, 0});
    }
    // A tool picked up again within a second of its return still has a HideEffect waiting, which
    // would switch the effect off in mid-use.
    StopTask("HideEffect" + std::to_string(tool));
    SoundController* sc = SoundController::sc;
    if (tool == kDrill) {
        if (sc) sc->PlayLoopSound(kDrillLoop);
        if (engine::GameObject* fx = particlesForDevices[t]) fx->SetActive(true);
        if (auto* a = device ? device->GetComponent<engine::Animator>() : nullptr) a->SetBool("dWorks", true);
    }
    if (device && device->transform().childCount() > 2) device->transform().GetChild(2)->gameObject().SetActive(true);
    if (tool == kSuction && sc) sc->PlayLoopSound(kSuctionLoop);
    if (tool == kBrush) {
        if (sc) sc->PlayLoopSound(kBrushLoop);
        // The body's boxes go on for the brush alone, and ReturnTools switches them off.
        for (engine::BoxCollider* b : bodyColl)
            if (b) b->SetEnabled(true);
    }
    // The tools' own boxes stay off while one is held; ReturnTools must run before a tool can be
    // picked again.
    for (engine::GameObject* d : dentistDevices)
        if (auto* box = d ? d->GetComponent<engine::BoxCollider>() : nullptr) box->SetEnabled(false);
}

void DentistController::MoveAndAim(int tool) {
    engine::GameObject* device = dentistDevices[std::size_t(tool)];
    engine::Camera* cam = engine::Camera::main();
    if (!device || !cam) return;
    engine::Vec3 screen = engine::Input::mousePosition();
    // The drill sits a little above the finger so the finger does not hide the spot.
    if (tool == kDrill) screen.y += drillLiftPixels;
    screen.z = toolDepth;
    engine::Transform& t = device->transform();
    t.SetPosition(cam->ScreenToWorldPoint(screen));
    const engine::Vec3 p = t.position();
    // The two limits form a band that keeps the tool from flipping to and fro. With limitX1 = 1
    // and limitX2 = -1 it switches to the left side below x = -1 and back only above x = 1; the
    // suction, widened by 2, switches at -3 and 3. Inside the band the last side holds.
    float l1 = limitX1, l2 = limitX2;
    if (tool == kSuction) {
        l1 += kSuctionLimitWidening;
        l2 -= kSuctionLimitWidening;
    }
    if (p.x < l2 && !fromLeft) {
        fromLeft = true;
        limitX = l1;
    } else if (p.x > l1 && fromLeft) {
        fromLeft = false;
        limitX = l2;
    }
    // Aims from p toward the point (limitX, 10), then adds the fixed offset. From p = (0, 0) with
    // limitX = 10, atan2 gives 0.785, which is about 45 degrees.
    const float angle = std::atan2(kAimHeight - p.y, limitX - p.x) * kDegreesPerRadian + ugaoparametar;
    t.SetEulerAngles({0, 0, angle});
    // A tool coming from the left is mirrored.
    if (fromLeft) t.Rotate({0, 180, 0});

    if (tool == kDrill) {
        if (engine::GameObject* fx = particlesForDevices[0])
            if (auto* ps = fx->GetComponent<engine::ParticleSystem>())
                ps->Emit(std::uniform_int_distribution<int>(0, 1)(random_));
    }
    // On average one held frame in ten leaves foam, about six puffs a second at 60 frames.
    if (tool == kBrush && foamParent && std::uniform_int_distribution<int>(0, kFoamOneIn - 1)(random_) == 0) {
        engine::Vec3 at = p;
        if (t.childCount() > 2) at = t.GetChild(2)->position();
        std::uniform_real_distribution<float> scale(kFoamScaleMin, kFoamScaleMax);
        // Width and height are drawn apart, so puffs differ in shape, and in separate statements,
        // since C++ does not fix the order in which arguments are evaluated.
        const float sx = scale(random_);
        const float sy = scale(random_);
        foamParent->Make(at, t.rotation(), sx, sy);
    }
}

void DentistController::ReturnTools() {
    if (SoundController* sc = SoundController::sc)
        for (int id : {kDrillLoop, kSuctionLoop, kBrushLoop, kScrapeSound}) sc->StopLoopSound(id);
    // Resets every tool, not just the held one, so no tool number is needed.
    for (std::size_t i = 0; i < dentistDevices.size(); ++i) {
        engine::GameObject* d = dentistDevices[i];
        if (!d) continue;
        d->transform().SetLocalPosition(PositionsDevices[i]);
        d->transform().SetLocalRotation(RotationDevices[i]);
        if (engine::GameObject* fx = particlesForDevices[i]) fx->transform().SetParent(nullptr, true);
        if (i == std::size_t(kDrill))
            if (auto* a = d->GetComponent<engine::Animator>()) a->SetBool("dWorks", false);
        const std::string task = "HideEffect" + std::to_string(i);
        // Restarts the countdown, so each tool has a single timer that runs from its latest
        // return.
        StopTask(task);
        StartTask(task, HideEffect(int(i)));
        if (d->transform().childCount() > 2) d->transform().GetChild(2)->gameObject().SetActive(false);
    }
    for (engine::BoxCollider* b : bodyColl)
        if (b) b->SetEnabled(false);
    for (engine::GameObject* d : dentistDevices)
        if (auto* box = d ? d->GetComponent<engine::BoxCollider>() : nullptr) box->SetEnabled(true);
}

engine::Task DentistController::HideEffect(int tool) {
    co_await engine::WaitSeconds(kEffectHideDelay);
    if (engine::GameObject* fx = particlesForDevices[std::size_t(tool)]) fx->SetActive(false);
}

void DentistController::Finished1() {
    if (finish1) return;
    ++i1;
    if (i1 < kDrillSpots) return;
    finish1 = true;
    if (waterdrops) waterdrops->SetActive(true);
    // The spot that completes the drilling calls Fixxx right after Fixed1 in the same update; this
    // flag makes PlayAnimation refuse that request.
    fixAnimAllowed = false;
    CheckForCompletion();
}

void DentistController::FinishedOnePlaque(int childIndex) {
    Finished2();
    // Marks the plaque so that NextHintPosition passes over it; an index outside the range marks
    // nothing.
    if (childIndex >= 0 && childIndex < kPlaques) checkedPlaque[std::size_t(childIndex)] = true;
    if (i2 < kPlaques || finish2) return;
    finish2 = true;
    CheckForCompletion();
}

void DentistController::Finished3() {
    if (finish3) return;
    finish3 = true;
    CheckForCompletion();
}

// The count may rise past kDrops, but finish4 lets the step complete only once.
void DentistController::Finished4() {
    ++i4;
    if (i4 < kDrops || finish4) return;
    finish4 = true;
    CheckForCompletion();
}

// Runs on each release as well as after a finished treatment, so it must bear repeating:
// hoorayPlayed keeps the cheer to one, while the saved values are simply written again.
void DentistController::CheckForCompletion() {
    const std::array<bool, 4> done{finish1, finish2, finish3, finish4};
    for (std::size_t i = 0; i < done.size(); ++i)
        if (done[i]) PlayerPrefs::SetInt(kTreatmentKeys[i], 1);
    if (!AllDone()) return;
    if (!hoorayPlayed) {
        hoorayPlayed = true;
        ShowCloseHint();
        PlayAnimation(kAnimCheer);
    }
    ConstSet::isSick = false;
    PlayerPrefs::SetInt("EnergyHealth", 100);
}

// The saved key keeps the closing hint to one showing across visits, but the tool hands are hidden
// either way. Only x is taken from the button, so the hand keeps its own height.
void DentistController::ShowCloseHint() {
    if (!HandX) return;
    if (xButton) {
        engine::Vec3 p = HandX->transform().position();
        p.x = xButton->transform().position().x;
        HandX->transform().SetPosition(p);
    }
    for (int i = 0; i < 4; ++i)
        if (engine::GameObject* h = Hand(i)) h->SetActive(false);
    if (Tut) Tut->SetActive(false);
    if (PlayerPrefs::HasKey("ClickedXForDentistTut")) return;
    HandX->SetActive(true);
    PlayerPrefs::SetInt("ClickedXForDentistTut", 1);
}

void DentistController::Close() {
    // It is all or nothing: saved values of 1, 1, 1, 0 all go back to 0.
    bool allKept = true;
    for (const char* key : kTreatmentKeys) allKept = allKept && PlayerPrefs::GetInt(key, 0) == 1;
    // An unfinished visit leaves no treatment behind: the next one starts from the brush.
    if (!allKept)
        for (const char* key : kTreatmentKeys) PlayerPrefs::SetInt(key, 0);
    if (SoundController::sc) SoundController::sc->StopLoopSound(kOfficeLoop);
    // The office is reached only from the house (its console is off in the tutorial),
    // and whatever the loader last carried must not send the player elsewhere.
    ConstSet::sceneIndexToLoad = kHouseScene;
    if (Loader) Loader->SetActive(true);
    else engine::Log::Warning("dentist: no loader to leave through");
}

// A spot under the drill calls this every frame; asking the animator first avoids stopping and
// restarting the task each time.
void DentistController::Fixxx() {
    if (AvatarAnim && AvatarAnim->GetInteger("idAnim") != kAnimTreated) PlayAnimation(kAnimTreated);
}

void DentistController::PlayAnimation(int index) {
    if (index == kAnimCheer) wait1secforjump = true;
    if (index == kAnimTreated && !fixAnimAllowed) return;
    StopTask("Animation");
    StartTask("Animation", Animation(index));
}

// tempIndex holds the index last started, and a repeat ends at once. The cheer takes about 4
// seconds, 1.5 of waiting and 2.5 of cheering, and then returns to idle by itself. The treated
// animation has no such ending and stays until EndFix or another animation replaces it.
engine::Task DentistController::Animation(int index) {
    if (index == tempIndex) co_return;
    tempIndex = index;
    if (wait1secforjump) {
        co_await engine::WaitSeconds(kCheerDelay);
        wait1secforjump = false;
    }
    if (AvatarAnim) AvatarAnim->SetInteger("idAnim", index);
    if (index == kAnimCheer) {
        Play(kCheerSound);
        co_await engine::WaitSeconds(kCheerLength);
        tempIndex = kAnimIdle;
        if (AvatarAnim) AvatarAnim->SetInteger("idAnim", kAnimIdle);
    } else if (index == kAnimTreated) {
        if (SoundController::sc) SoundController::sc->PlayLoopSound(kTreatedVoice);
        co_await engine::WaitSeconds(kTreatedLength);
    }
}

// The cheer has to outlast the release of the finger, so it is left to finish. After EndFix has
// set tempIndex to idle, the task started here returns at once.
void DentistController::IdleRequest() {
    if (tempIndex == kAnimCheer) return;
    StopTask("Animation");
    StartTask("Animation", Animation(kAnimIdle));
}

// Setting tempIndex back to idle matters: otherwise the next kAnimTreated would count as a repeat
// and not play. Once all is done this changes nothing, so the cheer is not cut short.
void DentistController::EndFix() {
    if (AllDone()) return;
    StopTask("Animation");
    tempIndex = kAnimIdle;
    if (SoundController::sc) SoundController::sc->StopLoopSound(kTreatedVoice);
    if (AvatarAnim) AvatarAnim->SetInteger("idAnim", kAnimIdle);
}

void DentistController::ResetStepsForTheGreenThing() {
    hintMoving = false;
    hintFinished = false;
    hintStep = 0;
    hintScaleTime = 0;
}

void DentistController::ScalerHint() {
    if (!hintMoving) {
        hintMoving = true;
        hintFinished = false;
        hintStep = 0;
    }
    if (hintFinished) {
        hintMoving = false;
        return;
    }
    engine::Transform* hand = ScalerHand();
    if (!hand) return;
    if (hintStep == 0) {
        if (engine::GameObject* scaler = dentistDevices[kScaler]) {
            engine::Vec3 p = hand->position();
            const engine::Vec3 s = scaler->transform().position();
            hand->SetPosition({s.x, s.y, p.z});
        }
        // Read once, because a pulse cut off halfway leaves the hand enlarged, and a later reading
        // would take that as its normal size.
        if (!handScaleRead) {
            handDefaultScale = hand->localScale();
            handScaleRead = true;
        }
        // Progress is added per call, not per second. With a default scale of 1 the gap is 0.2 *
        // (1 - f), which drops below 0.001 once f passes 0.995.
        hintScaleTime += scaleSpeed;
        const float f = std::clamp(hintScaleTime, 0.0f, 1.0f);
        const engine::Vec3 d = handDefaultScale;
        const engine::Vec3 s{engine::Lerp(d.x * kHintPulse, d.x, f), engine::Lerp(d.y * kHintPulse, d.y, f), d.z};
        hand->SetLocalScale(s);
        if (std::abs(s.x - d.x) < kHintSnap) {
            hintScaleTime = 0;
            hand->SetLocalScale(d);
            NextHintPosition();
        }
        return;
    }
    engine::Transform* plaque = plaqueList[std::size_t(hintStep - 1)];
    if (!plaque) {
        NextHintPosition();
        return;
    }
    const engine::Vec3 from = hand->position();
    const engine::Vec3 to{plaque->position().x, plaque->position().y, from.z};
    // This is a share of the remaining distance, clamped so that a long frame cannot overshoot:
    // speed 3 at 0.02 seconds covers 6 percent. The steps shrink on the way, so kHintArrive
    // decides when the hand has arrived.
    const float k = std::clamp(speeds[std::size_t(hintStep - 1)] * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vec3 at = engine::Vec3::Lerp(from, to, k);
    hand->SetPosition(at);
    const float dx = to.x - at.x, dy = to.y - at.y;
    if (std::sqrt(dx * dx + dy * dy) < kHintArrive) {
        hand->SetPosition(to);
        NextHintPosition();
    }
}

// Steps count from 1 and plaques from 0: from step 2 with checkedPlaque[2] set, step 3 is passed
// over and step 4 is tried. When all plaques are scraped, the round ends right after the pulse.
void DentistController::NextHintPosition() {
    for (int k = hintStep + 1; k <= kPlaques; ++k)
        if (!checkedPlaque[std::size_t(k - 1)]) {
            hintStep = k;
            return;
        }
    hintStep = 0;
    hintFinished = true;
}
