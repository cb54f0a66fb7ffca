/*
 * Runs the brushing session as a one-second clock, with Tick choosing the phase from the seconds
 * left: idle at the full time, brushing in between, celebration at zero. Tick switches
 * teethbrushing, and Update makes foam while it is on. At zero Tick starts two independent tasks,
 * Celebration for the pet's sounds and poses and Stars for the flying stars and the coins. The
 * clock stands still until timerOn is set, either by OnEnable when no welcome is showing or by
 * WelcomeClosed. Leaving goes through XButtonClicked.
 */
#include "rooms/SpecialRoomController.hpp"

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "rooms/BrushRoomBodyColor.hpp"
#include "rooms/FoamPool.hpp"
#include "rooms/KretanjeZvezdica1.hpp"
#include "services/Comunication.hpp"
#include "ui/Localization.hpp"

namespace {
constexpr double kMusicDelay = 0.2;
constexpr double kCheerAgain = 2.5;
constexpr double kProudAfter = 2.4;
constexpr double kStarGap = 0.15;
constexpr float kFoamScaleMin = 1.6f, kFoamScaleMax = 2.0f;

void Play(int id) {
    if (SoundController::sc) SoundController::sc->PlaySound(id);
}
void StopLoop(int id) {
    if (SoundController::sc) SoundController::sc->StopLoopSound(id);
}
}  // namespace

SpecialRoomController::SpecialRoomController() {
    Expose("XButtonClicked", &SpecialRoomController::XButtonClicked);
    Expose("ScrubFinished", &SpecialRoomController::ScrubFinished);
    Expose("WelcomeClosed", &SpecialRoomController::WelcomeClosed);
}

// Expects zero or more: -5 would come out as "0:0-5". Tick keeps to this, since it never lowers
// seconds below 0.
std::string SpecialRoomController::ClockText(int secondsLeft) {
    const int minutes = secondsLeft / 60;
    const int rest = secondsLeft % 60;
    return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

// The hand moves 12 degrees a second, one turn in 30 s: 120 s left gives 0, 119 gives -12, and 0
// gives -1440, which is four full turns.
float SpecialRoomController::HandAngle(int secondsLeft) { return float(secondsLeft * 12 - 1440); }

void SpecialRoomController::OnEnable() {
    // Stopping first means that showing the room again restarts the short delay instead of leaving
    // an older wait to run as well.
    StopTask("Music");
    StartTask("Music", Music());
    seconds = kBrushingSeconds;
    // Behind the welcome the clock waits: it starts when the welcome is dismissed.
    timerOn = !(welcomeDialog && welcomeDialog->activeInHierarchy());
    ConstSet::fromBrushingRoom = true;
    ConstSet::fromBrushingRoomForControlFlow = true;
}

engine::Task SpecialRoomController::Music() {
    co_await engine::WaitSeconds(kMusicDelay);
    Play(kMusic);
}

void SpecialRoomController::WelcomeClosed() {
    timerOn = true;
    // The key or tap that closed the welcome was the welcome's alone.
    quietFrame_ = engine::Time::frameCount();
}

void SpecialRoomController::Update() {
    const bool welcomeShown = welcomeDialog && welcomeDialog->activeInHierarchy();
    // WelcomeScrubDialog hides itself before it calls WelcomeClosed, so if this Update runs later
    // in that frame the welcome already counts as gone. Without the frame check the same Escape
    // release would also leave the room.
    if (!welcomeShown && engine::Time::frameCount() != quietFrame_) {
        if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
            if (Comunication::Chartboost) {
                engine().SendMessageTo("Comunication", "SkloniChartboost");
            } else {
                Play(kClickSound);
                XButtonClicked();
            }
        } else if (picker_.Poll([this](engine::GameObject* g) { return g == xButton; })) {
            Play(kClickSound);
            XButtonClicked();
        }
    } else {
        // Drops a press begun while the welcome was up, so its release cannot count as a tap on
        // the X here.
        picker_.Clear();
    }
    if (teethbrushing) {
        // brush flips between 0 and 1, so foam is made on every second frame of brushing.
        if (brush == 0) {
            MakeFoam();
            brush = 1;
        } else {
            brush = 0;
        }
    }
    // vreme holds the earliest time for the next tick. It starts at 0, so the first tick comes as
    // soon as the timer is on, without a second's wait.
    if (timerOn && vreme < engine::Time::time()) {
        vreme = engine::Time::time() + 1;
        Tick();
    }
}

void SpecialRoomController::MakeFoam() {
    if (!foamParent || !brushAnim) return;
    engine::Transform& b = brushAnim->transform();
    // Foam appears at the brush head, or at the animated object itself if it has fewer than three
    // children.
    const engine::Vec3 at = b.childCount() > 2 ? b.GetChild(2)->position() : b.position();
    std::uniform_real_distribution<float> scale(kFoamScaleMin, kFoamScaleMax);
    // Width and height are drawn separately, so the blobs also differ in shape, each side between
    // 1.6 and 2.0.
    const float sx = scale(random_);
    const float sy = scale(random_);
    foamParent->Make(at, engine::Quat{}, sx, sy);
}

// The phase is chosen from seconds before it is lowered, and the text shows that same value. The
// first tick therefore shows "2:00" with the brush off, then lowers seconds to 119 and sets the
// hand to -12. The tick at 119 starts the brushing.
void SpecialRoomController::Tick() {
    if (seconds >= kBrushingSeconds) {
        if (brushAnim) brushAnim->SetEnabled(false);
        if (characterAnim) characterAnim->SetInteger("idAnim", kAnimIdle);
    } else if (seconds <= 0) {
        // seconds stays at 0 and the timer keeps ticking, so this branch is entered again every
        // second. celebrated keeps the cheer, the stars and their coins to a single time; the
        // steps after it can be repeated without harm to the result.
        if (!celebrated) {
            celebrated = true;
            StopLoop(kBrushingMusic);
            Play(kCheerSound);
            if (characterAnim) characterAnim->SetInteger("idAnim", kAnimCelebrate);
            StopTask("Celebration");
            StartTask("Celebration", Celebration());
            StopTask("Stars");
            StartTask("Stars", Stars());
        }
        if (brushAnim) brushAnim->SetEnabled(false);
        teethbrushing = false;
        if (mainAnim) mainAnim->SetBool("param", true);
        if (Clock) {
            // The clock's animator is switched off before its face is set back to the neutral
            // pose, since a running animator could write over the values set here.
            if (auto* a = Clock->gameObject().GetComponent<engine::Animator>()) a->SetEnabled(false);
            if (Clock->childCount() > 0) {
                engine::Transform* face = Clock->GetChild(0);
                face->SetLocalScale({1, 1, 1});
                face->SetLocalRotation(engine::Quat{});
                face->SetLocalPosition({0, 0, 0});
            }
        }
    } else if (brushAnim && !brushAnim->enabled()) {
        teethbrushing = true;
        brushAnim->SetEnabled(true);
        if (SoundController::sc) SoundController::sc->PlayLoopSound(kBrushingMusic);
        if (VellopBody)
            if (auto* body = VellopBody->gameObject().GetComponent<BrushRoomBodyColor>()) body->boolF = true;
    }
    if (timerText) Localization::ShowOn(*timerText, ClockText(seconds));
    if (seconds > 0) --seconds;
    if (SecondsHand) SecondsHand->SetLocalEulerAngles({0, 0, HandAngle(seconds)});
}

// Tick plays the first cheer at zero; the second follows 2.5 s later and the proud pose at 4.9 s.
engine::Task SpecialRoomController::Celebration() {
    co_await engine::WaitSeconds(kCheerAgain);
    Play(kCheerSound);
    co_await engine::WaitSeconds(kProudAfter);
    if (characterAnim) characterAnim->SetInteger("idAnim", kAnimProud);
}

// The wallet and the star template are independent: without a wallet the stars still fly, and
// without a template the coins are still paid. Each round waits 0.15 s and then pays 2, so five
// rounds give 10 coins in about 0.75 s.
engine::Task SpecialRoomController::Stars() {
    CoinsController* coins = ControlCoins ? ControlCoins->gameObject().GetComponent<CoinsController>() : nullptr;
    if (!coins) engine::Log::Warning("brushing room: no wallet; the stars pay nothing");
    for (int i = 0; i < kStars; ++i) {
        if (Zvezdice) {
            // The new star shares the template's parent, so the copied local scale gives it the
            // template's size. It starts from this controller's position, not from the template's.
            engine::GameObject* star = engine().CreateObject(
                "Zvezdica", Zvezdice->transform().parent() ? &Zvezdice->transform().parent()->gameObject() : nullptr);
            star->transform().SetPosition(transform().position());
            star->transform().SetLocalScale(Zvezdice->transform().localScale());
            if (auto* model = Zvezdice->GetComponent<engine::SpriteRenderer>()) {
                auto* s = star->AddComponent<engine::SpriteRenderer>();
                s->sprite = model->sprite;
                s->size = model->size;
                s->color = model->color;
                s->sortingOrder = model->sortingOrder;
            }
            auto* fly = star->AddComponent<KretanjeZvezdica1>();
            // i - kStars / 2 runs from -2 to 2, so the targets are shifted in x by -1.8, -0.9, 0,
            // 0.9 and 1.8, with the middle star going exactly to the template's target.
            if (auto* model = Zvezdice->GetComponent<KretanjeZvezdica1>()) {
                // Each star goes its own way: the template's target, fanned out.
                fly->target = model->target + engine::Vec3{float(i - kStars / 2) * 0.9f, 0, 0};
                fly->speed = model->speed;
            }
        }
        co_await engine::WaitSeconds(kStarGap);
        if (coins) coins->IncreaseCoins(kCoinsPerStar);
    }
}

void SpecialRoomController::XButtonClicked() {
    StopLoop(kBrushingMusic);
    StopLoop(kMusic);
    if (Loader) Loader->SetActive(true);
    else engine::Log::Warning("brushing room: no loader to leave through");
}

// Reached by ScrubExit's message. Nothing in this class switches the main animator on again
// afterwards.
void SpecialRoomController::ScrubFinished() {
    if (mainAnim) mainAnim->SetEnabled(false);
}
