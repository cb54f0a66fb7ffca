/*
 * Runs watch-out by moving two runners, turning taps into jumps and watching for a touch between
 * the figures. One approach starts in PustiLevoVeliki or PustiDesnoVeliki; a tap starts a jump and
 * a delayed PassCheck that may score. The first landing, or the left figure passing the course
 * end, calls KrajJedne, which waits and then starts the next approach. Score, speed, tap counts
 * and the Kraj flag live in rules_, while this class supplies positions, sounds and labels.
 * Poginuo ends the run through rules_, and the waiting tasks check Kraj before they act. A second
 * component steps through the hints and then switches the controller on.
 */
#include "minigames/watchout/KontrolaWatchOut.hpp"

#include <random>
#include <utility>

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/frame/PauseScript.hpp"
#include "minigames/frame/ScreenPicker.hpp"
#include "services/NativeInterstitialController.hpp"

namespace {
constexpr engine::Vec3 kRunnerStart{-10.0f, 1.01f, 0};
// Figures 0 and 1 stand at minus this x within their parent, figures 2 and 3 at plus this x.
constexpr float kFigureX = 2.55f;
// Half sizes of the figures' bodies (big, small) for the touch between them.
constexpr engine::Vec2 kBigHalf{0.45f, 0.7f};
constexpr engine::Vec2 kSmallHalf{0.3f, 0.35f};
constexpr float kCourseEnd = 3.6f;  // past the far edge the approach is over

int Draw100() {
    static std::mt19937 rng{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 99)(rng);
}
}  // namespace

KontrolaWatchOut::KontrolaWatchOut() {
    Expose("KrajJedne", &KontrolaWatchOut::KrajJedne);
    Expose("Poginuo", &KontrolaWatchOut::Poginuo);
    Expose("PocniOpet", &KontrolaWatchOut::PocniOpet);
    // The header fills the clocks with zero, which MoveJumps would read as a jump that has just
    // begun.
    jumpClock_.fill(-1.0f);
}

void KontrolaWatchOut::Start() {
    rules_ = WatchOutRules(Boje.empty() ? 1 : Boje.size());
    if (Belo && !Boje.empty()) Belo->color = Boje[0];
    // The heights must be read before the first Pusti call below, because VratiPozicije puts every
    // figure back at its groundY_.
    for (int i = 0; i < 4; ++i)
        if (Delovi[i]) groundY_[i] = Delovi[i]->transform().localPosition().y;
    Show(0);
    if (WatchOutRules::LeftBigFromDraw(Draw100())) PustiLevoVeliki();
    else PustiDesnoVeliki();
}

void KontrolaWatchOut::Show(int value) {
    for (engine::TextMesh* t : {Brojka, BrojkaCoins})
        if (t) t->text = std::to_string(value);
}

// Shows figures 0 and 3, big left and small right. The other methods pick the same pair from
// LevoVeliki, so the flag and the visible figures have to change together.
void KontrolaWatchOut::PustiLevoVeliki() {
    rules_.StartApproach(true);
    VratiPozicije();
    const bool show[4] = {true, false, false, true};
    for (int i = 0; i < 4; ++i)
        if (Delovi[i]) Delovi[i]->SetActive(show[i]);
}

void KontrolaWatchOut::PustiDesnoVeliki() {
    rules_.StartApproach(false);
    VratiPozicije();
    const bool show[4] = {false, true, true, false};
    for (int i = 0; i < 4; ++i)
        if (Delovi[i]) Delovi[i]->SetActive(show[i]);
}

void KontrolaWatchOut::VratiPozicije() {
    // After a death the figures stay where they are. PocniOpet therefore has to clear Kraj before
    // it calls this.
    if (rules_.Kraj) return;
    for (int i = 0; i < 4; ++i) {
        if (!Delovi[i]) continue;
        Delovi[i]->transform().SetLocalPosition({i < 2 ? -kFigureX : kFigureX, groundY_[i], 0});
        // Drops a jump still in the air, which would otherwise go on lifting the figure in the new
        // approach.
        jumpClock_[i] = -1.0f;
    }
    for (engine::GameObject* r : {Levo, Desno})
        if (r) r->transform().SetLocalPosition(kRunnerStart);
    // Lets the new approach report its own end; until this is cleared, neither a landing nor the
    // course end calls KrajJedne.
    approachOver_ = false;
}

engine::GameObject* KontrolaWatchOut::Jumper(bool left) const {
    if (left) return Delovi[rules_.LevoVeliki ? 0 : 1];
    return Delovi[rules_.LevoVeliki ? 3 : 2];
}

// Only starts the clock and the animation. The height itself comes from MoveJumps, frame by frame.
void KontrolaWatchOut::KlikLevo() {
    const int i = rules_.LevoVeliki ? 0 : 1;
    jumpClock_[i] = 0.0f;
    if (Delovi[i])
        if (auto* a = Delovi[i]->GetComponent<engine::Animator>()) a->Play("Skok");
}

void KontrolaWatchOut::KlikDesno() {
    const int i = rules_.LevoVeliki ? 3 : 2;
    jumpClock_[i] = 0.0f;
    if (Delovi[i])
        if (auto* a = Delovi[i]->GetComponent<engine::Animator>()) a->Play("Skok");
}

void KontrolaWatchOut::PromeniBoju() {
    // ColourIndex stays below the count given to rules_ in Start, so Boje must not shrink after
    // that.
    if (Belo && !Boje.empty()) Belo->color = Boje[rules_.ColourIndex()];
}

bool KontrolaWatchOut::PauseShown() const { return PauzaEkran && PauzaEkran->gameObject().activeSelf(); }

void KontrolaWatchOut::Tap(float worldX) {
    const WatchOutRules::Side side = rules_.Tap(worldX);
    // The side has already jumped in this approach, so there is no sound, no new jump and no
    // further check.
    if (side == WatchOutRules::Side::None) return;
    if (Jump) Jump->Play();
    if (side == WatchOutRules::Side::Left) KlikLevo();
    else KlikDesno();
    // A second jump in the approach checks beside the first.
    if (rules_.FirstJumpOfApproach()) {
        // Checks left from the approach before are stopped, or they could score on the positions
        // of this one. Numbering then starts again at 0, so two jumps in one approach run as
        // PassCheck0 and PassCheck1, each looking half a second after its own tap.
        for (int n = 0; n < passChecks_; ++n) StopTask("PassCheck" + std::to_string(n));
        passChecks_ = 0;
    }
    StartTask("PassCheck" + std::to_string(passChecks_++), PassCheck());
}

void KontrolaWatchOut::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vec3 p = engine::Input::mousePosition();
        const std::string hit = ScreenPicker::NameAt(cam, p.x, p.y);
        if (hit == "PauzaDugme") {
            // The pause button is not a play tap: it stays in reach after both runners
            // jumped, so that its release still finds the press it wants.
            if (!rules_.Kraj && !PauseShown() && !NativeInterstitialController::aktivan) {
                // pom remembers the pressed button until the release, which needs it both to open
                // the pause screen and to reset the button's animation.
                rez = pom = hit;
                if (auto* b = engine().Find(pom))
                    if (auto* a = b->GetComponent<engine::Animator>()) a->SetBool("dugmePritisnuto", true);
            }
        } else if (rules_.TakesTaps(PauseShown(), NativeInterstitialController::aktivan) && cam) {
            // Only x is used: below 0 is the left half, and 0 or more is the right.
            rez = hit;
            Tap(cam->ScreenToWorldPoint({p.x, p.y, 10}).x);
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        const engine::Vec3 p = engine::Input::mousePosition();
        const std::string name = ScreenPicker::NameAt(cam, p.x, p.y);
        // Press and release must both land on the button, so sliding off it cancels the pause.
        if (name == "PauzaDugme" && pom == "PauzaDugme" && !rules_.Kraj && !PauseShown()) {
            if (dugme) dugme->Play();
            if (PauzaEkran) PauseScript::Open(*PauzaEkran);
        }
        // Runs wherever the finger was lifted, so the button does not stay drawn as pressed after
        // a slide.
        if (!pom.empty())
            if (auto* b = engine().Find(pom))
                if (auto* a = b->GetComponent<engine::Animator>()) a->SetBool("dugmePritisnuto", false);
        pom.clear();
    }
    // At a keyboard the arrows stand for the two halves.
    for (auto [key, x] : {std::pair{engine::KeyCode::LeftArrow, -1.0f}, std::pair{engine::KeyCode::RightArrow, 1.0f}})
        if (engine::Input::GetKeyDown(key) && rules_.TakesTaps(PauseShown(), NativeInterstitialController::aktivan))
            Tap(x);
    // Comes after the input code, so the release that opened the pause screen has already been
    // handled; from here on runners, jumps and the touch test stand still.
    if (PauseShown()) return;

    const float dt = engine::Time::deltaTime();
    // Scaling by the frame time keeps the pace equal at any frame rate. At the starting 0.06 * 50
    // = 3 units per second, a frame of 0.02 s moves each runner 0.06.
    const float step = rules_.RunnerSpeed() * dt;
    auto move = [step](engine::GameObject* r, float dir) {
        if (!r) return;
        engine::Vec3 at = r->transform().localPosition();
        at.x += dir * step;
        r->transform().SetLocalPosition(at);
    };
    if (!rules_.Kraj) {
        move(Levo, 1.0f);
        move(Desno, -1.0f);
    } else {
        // Once the run is over only the side with the big figure keeps running; the small one's
        // side stops where it was hit.
        move(rules_.LevoVeliki ? Levo : Desno, rules_.LevoVeliki ? 1.0f : -1.0f);
    }
    // Runs after the runners move and before Touching, so the test sees this frame's positions. It
    // also runs after a death, letting a figure in the air come down.
    MoveJumps(dt);
    if (rules_.Kraj) return;
    if (Touching()) {
        Poginuo();
        return;
    }
    // The course's end line: the runner from the left has left the screen.
    engine::GameObject* leftFigure = Delovi[rules_.LevoVeliki ? 0 : 1];
    // Ends an approach in which nobody jumped. approachOver_ matters here because the condition
    // stays true in later frames, and each further KrajJedne would restart the wait, so the next
    // approach would not come.
    if (!approachOver_ && leftFigure && leftFigure->transform().position().x > kCourseEnd) {
        approachOver_ = true;
        KrajJedne();
    }
}

// Lifts each jumping figure along a parabola over kJumpTime. With u as the share of the jump done,
// the height is 4 * 2.2 * u * (1 - u): 1.65 at a quarter, 2.2 at half and 0 at the end.
void KontrolaWatchOut::MoveJumps(float dt) {
    for (int i = 0; i < 4; ++i) {
        if (jumpClock_[i] < 0.0f || !Delovi[i]) continue;
        jumpClock_[i] += dt;
        float u = jumpClock_[i] / kJumpTime;
        const bool landed = u >= 1.0f;
        // A frame rarely ends exactly at 0.9 s. Without the clamp, u above 1 would put the figure
        // below its ground.
        if (landed) u = 1.0f;
        engine::Vec3 at = Delovi[i]->transform().localPosition();
        at.y = groundY_[i] + 4.0f * kJumpHeight * u * (1.0f - u);
        Delovi[i]->transform().SetLocalPosition(at);
        if (landed) {
            jumpClock_[i] = -1.0f;
            // The end of a jump closes the approach.
            if (!approachOver_ && !rules_.Kraj) {
                // The first landing closes the approach. The flag keeps a second landing, or the
                // course end, from restarting the wait.
                approachOver_ = true;
                KrajJedne();
            }
        }
    }
}

// Compares two upright boxes built around the figures' positions. They touch when the centres are
// less than 0.75 apart in x and the height ranges overlap. With both grounds level, the small
// figure must rise about 1.4 to clear the big one, but the big one needs only about 0.7 to clear
// the small.
bool KontrolaWatchOut::Touching() const {
    engine::GameObject* big = Delovi[rules_.LevoVeliki ? 0 : 2];
    engine::GameObject* small = Delovi[rules_.LevoVeliki ? 3 : 1];
    if (!big || !small) return false;
    const engine::Vec3 b = big->transform().position();
    const engine::Vec3 s = small->transform().position();
    // Both stand on the same ground; their bodies start at their feet.
    const float bLow = b.y - kBigHalf.y, sLow = s.y - kSmallHalf.y;
    const bool xs = std::abs(b.x - s.x) < kBigHalf.x + kSmallHalf.x;
    const bool ys = bLow < sLow + 2 * kSmallHalf.y && sLow < bLow + 2 * kBigHalf.y;
    return xs && ys;
}

engine::Task KontrolaWatchOut::PassCheck() {
    co_await engine::WaitSeconds(kPassCheckDelay);
    // The small figure may have been hit during the wait, and a finished run must not score.
    if (rules_.Kraj) co_return;
    auto xOf = [](engine::GameObject* a, engine::GameObject* b) {
        // One figure of each pair is hidden, so the visible one is measured. If neither is set the
        // result is 0.
        engine::GameObject* g = a && a->activeSelf() ? a : b;
        return g ? g->transform().position().x : 0.0f;
    };
    const float leftX = xOf(Delovi[0], Delovi[1]);
    const float rightX = xOf(Delovi[2], Delovi[3]);
    bool colour = false;
    if (rules_.PassCheck(leftX, rightX, &colour)) {
        if (novcic) {
            // Switching off first gives a coin still showing from the last score a fresh
            // activation.
            novcic->SetActive(false);
            novcic->SetActive(true);
        }
        // The older hide timer has to go. After a score 0.5 s earlier it would hide the new coin
        // in 0.2 s instead of 0.7.
        StopTask("CoinStars");
        StartTask("CoinStars", CoinStars());
        if (NovcicSound) NovcicSound->Play();
        if (colour) PromeniBoju();
        Show(rules_.broj);
    }
    co_await engine::WaitSeconds(kPassCheckDelay);
}

engine::Task KontrolaWatchOut::CoinStars() {
    co_await engine::WaitSeconds(0.7);
    if (novcic) novcic->SetActive(false);
}

void KontrolaWatchOut::KrajJedne() {
    // Keeps a single wait pending, since two of them would start two approaches one after the
    // other.
    StopTask("NextApproach");
    if (!rules_.Kraj) StartTask("NextApproach", NextApproach());
}

engine::Task KontrolaWatchOut::NextApproach() {
    co_await engine::WaitSeconds(WatchOutRules::WaitBeforeNext(rules_.broj));
    // The figures go on running during the wait, so a touch may have ended the run in the
    // meantime.
    if (rules_.Kraj) co_return;
    const bool leftBig = WatchOutRules::LeftBigFromDraw(Draw100());
    // Clears the tap counts. Until this point a tap in the wait still belongs to the old approach,
    // and a side that has jumped stays closed.
    rules_.NextApproach(leftBig);
    if (leftBig) PustiLevoVeliki();
    else PustiDesnoVeliki();
}

void KontrolaWatchOut::Poginuo() {
    // Kraj is set by rules_.GameOver below, so a second call does not pay the coins again.
    if (rules_.Kraj) return;
    if (HUD) HUD->SetActive(false);
    if (GameOver) GameOver->Play();
    engine::GameObject* small = Delovi[rules_.LevoVeliki ? 3 : 1];
    if (efekat && small) {
        efekat->transform().SetPosition(small->transform().position());
        efekat->SetActive(true);
    }
    // An empty optional keeps "no score stored yet" apart from a stored 0, and GameOver treats the
    // two differently.
    std::optional<int> stored;
    if (engine::PlayerPrefs::HasKey("HighScoreWatch")) stored = engine::PlayerPrefs::GetInt("HighScoreWatch");
    const WatchOutRules::Tally tally = rules_.GameOver(stored);
    for (engine::TextMesh* t : {ScoreText, BrojkaCoinsFinal})
        if (t) t->text = std::to_string(rules_.broj);
    MiniGameHandBack::AddToPool(tally.coins);
    if (tally.storeHigh) engine::PlayerPrefs::SetInt("HighScoreWatch", tally.highScore);
    engine::PlayerPrefs::Save();
    if (HighscoreText) HighscoreText->text = std::to_string(tally.highScore);
    // Hands over the best score and not this run's, as tally.highScore is the larger of the two.
    MiniGameHandBack::ToHub("ScoreZaWatchOut", tally.highScore);
    // The coin is hidden right away, so its timer has nothing left to do.
    StopTask("CoinStars");
    if (novcic) novcic->SetActive(false);
    StartTask("ShowEnd", ShowEnd());
}

// Leaves a second for the death effect before the end screen covers it.
engine::Task KontrolaWatchOut::ShowEnd() {
    co_await engine::WaitSeconds(1.0);
    if (KrajEkran) KrajEkran->SetActive(true);
}

void KontrolaWatchOut::PocniOpet() {
    rules_.broj = 0;
    rules_.BrojKlikaLevo = rules_.BrojKlikaDesno = 0;
    // Must come before VratiPozicije, which returns at once while Kraj is set.
    rules_.Kraj = false;
    VratiPozicije();
    Show(0);
}

void KontrolaWatchOut::OnApplicationPause(bool paused) {
    // Acts only when the app goes to the background during a run; coming back leaves the pause
    // screen for the player to close.
    if (!paused || rules_.Kraj || PauseShown() || !PauzaEkran) return;
    PauseScript::Open(*PauzaEkran);
}

void ObjasnjenjeWatch::Awake() {
    engine().physics2D().SetGravity({0, -20});
    // Only the key's presence counts, not its value. Starting at stage 3 leaves just the last hint
    // to dismiss.
    if (engine::PlayerPrefs::HasKey(kDoneKey)) {
        if (Sredina) Sredina->SetActive(false);
        if (Tap) Tap->SetActive(true);
        stanje = 3;
    }
}

void ObjasnjenjeWatch::Update() {
    // Each release moves one hint on: stage 0 swaps the middle for the right half, 1 the right for
    // the left, 2 the left for the tap hint.
    if (!engine::Input::GetMouseButtonUp(0) || NativeInterstitialController::aktivan) return;
    switch (stanje) {
        case 0:
            if (Sredina) Sredina->SetActive(false);
            if (Desno) Desno->SetActive(true);
            break;
        case 1:
            if (Desno) Desno->SetActive(false);
            if (Levo) Levo->SetActive(true);
            break;
        case 2:
            if (Levo) Levo->SetActive(false);
            if (Tap) Tap->SetActive(true);
            break;
        case 3:
            if (Tap) Tap->SetActive(false);
            if (Kontrola) Kontrola->SetActive(true);
            // Written only when the last hint is dismissed, so leaving earlier brings the whole
            // series back next time.
            engine::PlayerPrefs::SetString(kDoneKey, "aa");
            gameObject().SetActive(false);
            break;
        default: break;
    }
    ++stanje;
}
