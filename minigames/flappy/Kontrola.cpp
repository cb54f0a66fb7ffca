/*
 * Connects the flappy rules to the scene: input, physics, sounds, texts and the hub. Kontrola asks
 * FlappyRules for each decision and then copies the result to the scene objects, with post and
 * sweet arrays sharing the rules' indexes. Gap triggers and deadly surfaces do not hold a pointer
 * to it; they send messages by name. A run goes from Start through Pocni to KrajIgre, and ends in
 * EndGame at once or after a revive is offered and PoginuoSigurno is called.
 */
#include "minigames/flappy/Kontrola.hpp"

#include <algorithm>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/frame/PauseScript.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "minigames/frame/ScreenPicker.hpp"
#include "services/Comunication.hpp"

namespace {
constexpr const char* kFlyer = "Ptica";

// Does nothing for an empty name, which is what pom holds until the pause button is first pressed.
void PressAnim(engine::Engine& e, const std::string& name, bool on) {
    if (name.empty()) return;
    if (auto* g = e.Find(name))
        if (auto* a = g->GetComponent<engine::Animator>()) a->SetBool("dugmePritisnuto", on);
}
}  // namespace

Kontrola::Kontrola() {
    // These strings are the message names: CollTrigger sends "PovecajBroj" and Impact sends
    // "KrajIgre", so renaming one here without its sender breaks the link.
    Expose("PovecajBroj", &Kontrola::PovecajBroj);
    Expose("KrajIgre", &Kontrola::KrajIgre);
    Expose("OdgledaoFlappyVideo", &Kontrola::OdgledaoFlappyVideo);
    Expose("PoginuoSigurno", &Kontrola::PoginuoSigurno);
}

void Kontrola::Start() {
    if (revievEkran) revievEkran->CheckVideo();
    engine().physics2D().SetGravity({0, -20});
    // The stored record must be loaded before a run ends, since GameOver compares the score with
    // it.
    rules_.High = engine::PlayerPrefs::GetInt(kHighKey, 0);
    std::array<float, FlappyRules::kPosts> xs{};
    // An empty slot still gets an x of 0, so that index i means the same post here and in the
    // rules.
    for (int i = 0; i < FlappyRules::kPosts; ++i) xs[i] = Bandere[i] ? Bandere[i]->transform().position().x : 0.0f;
    rules_.Arrange(xs);
    for (int i = 0; i < FlappyRules::kPosts; ++i)
        if (Bandere[i]) Bandere[i]->transform().SetPosition({rules_.postX[i], rules_.postY[i], 0});
    if (Ptica) {
        // Holds the flyer still until the first press; Pocni makes it dynamic.
        Ptica->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
        Ptica->SetVelocity({0, 0});
    }
    for (engine::TextMesh* t : {Broj, Broj2})
        if (t) t->text = "0";
}

bool Kontrola::PauseShown() const { return PauzaMeni && PauzaMeni->gameObject().activeSelf(); }
bool Kontrola::ReviveShown() const { return revievEkran && revievEkran->gameObject().activeSelf(); }

void Kontrola::Pause() {
    if (!PauzaMeni) return;
    PauseScript::Open(*PauzaMeni);
    if (Objashnjenje) Objashnjenje->SetActive(false);
}

void Kontrola::Update() {
    // Escape acts only while no pause, end or revive screen is up. If the hub's flag is set it
    // goes to the hub instead of pausing.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !PauseShown() && !Shown(KrajEkran) && !ReviveShown()) {
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else Pause();
    }
    // Only the rise is limited; falling speed and horizontal speed pass through unchanged.
    if (Ptica && !rules_.Umro) {
        const engine::Vec2 v = Ptica->velocity();
        const float capped = rules_.CapRise(v.y);
        if (capped != v.y) Ptica->SetVelocity({v.x, capped});
    }
    engine::Camera* cam = engine::Camera::main();
    const engine::Vec3 p = engine::Input::mousePosition();
    // Space flaps too, for players at a keyboard.
    const bool key = engine::Input::GetKeyDown(engine::KeyCode::Space);
    if (engine::Input::GetMouseButtonDown(0) || key) {
        // Space leaves the name empty, so it counts as a flap even when the pointer rests on the
        // pause button.
        const std::string name = key ? std::string() : ScreenPicker::NameAt(cam, p.x, p.y);
        if (name != "PauzaDugme") {
            if (ReviveShown() || Shown(KrajEkran)) return;
            // PoceoIgru is cleared when a revive is offered, so the first press after a revive
            // comes through here again and releases the flyer.
            if (!rules_.PoceoIgru && !PauseShown()) {
                Pocni();
                if (KlikZvuk) KlikZvuk->Play();
            } else if (!rules_.Umro && !PauseShown()) {
                NaGore();
                if (KlikZvuk) KlikZvuk->Play();
            }
        } else {
            pom = name;
            PressAnim(engine(), pom, true);
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        const std::string name = ScreenPicker::NameAt(cam, p.x, p.y);
        // Pausing happens on release, and only when the pointer is still on the button that was
        // pressed.
        if (name == pom && pom == "PauzaDugme" && !PauseShown() && !rules_.Kraj) {
            if (dugme) dugme->Play();
            Pause();
        }
        PressAnim(engine(), pom, false);
    }
}

void Kontrola::OnApplicationPause(bool paused) {
    if (paused && !PauseShown() && !Shown(KrajEkran) && !ReviveShown()) Pause();
}

// Starts a run and also resumes one after a revive: it undoes the kinematic hold, then gives a
// forward speed of 2 and an upward impulse of 7.
void Kontrola::Pocni() {
    rules_.PoceoIgru = true;
    if (Objashnjenje) Objashnjenje->SetActive(false);
    if (!Ptica) return;
    Ptica->bodyType = engine::Rigidbody2D::BodyType::Dynamic;
    Ptica->SetVelocity({FlappyRules::kStartSpeed, 0});
    Ptica->AddImpulse({0, FlappyRules::kStartImpulse});
}

void Kontrola::NaGore() {
    if (!Ptica) return;
    // The impulse is 0 from height 5.2 up, so flapping there adds nothing and the flyer has to
    // fall first.
    const float impulse = FlappyRules::FlapImpulse(Ptica->transform().position().y);
    if (impulse > 0) Ptica->AddImpulse({0, impulse});
}

void Kontrola::PomeriBanderu() {
    const int i = rules_.PomeriBanderu();
    if (Bandere[i]) Bandere[i]->transform().SetPosition({rules_.postX[i], rules_.postY[i], 0});
    if (Bombone[i]) Bombone[i]->SetActive(true);
}

void Kontrola::PovecajBroj() {
    if (rules_.Kraj) return;
    const int recycled = rules_.PovecajBroj();
    if (BonusZvuk) BonusZvuk->Play();
    for (engine::TextMesh* t : {Broj, Broj2})
        if (t) t->text = std::to_string(rules_.Predjeni);
    // The rules return -1 when no post was moved, so the index must be checked before it is used
    // on the arrays.
    if (recycled >= 0) {
        if (Bandere[recycled])
            Bandere[recycled]->transform().SetPosition({rules_.postX[recycled], rules_.postY[recycled], 0});
        if (Bombone[recycled]) Bombone[recycled]->SetActive(true);
    }
}

void Kontrola::KrajIgre() {
    // The rules test this flag too, but it has to be tested before the hub is asked; otherwise
    // each further contact would send another request.
    if (!rules_.jednomPozoviKrajIgre) return;
    // The frame asks the hub again and offers the revive only on this answer.
    bool offered = false;
    // Without a revive screen, offered stays false, so the hit ends the run.
    if (revievEkran) offered = revievEkran->OfferAtDeath();
    else MiniGameHandBack::ToHub("ProveriVideoReklame", std::string("Flappy"));
    switch (rules_.KrajIgre(offered)) {
        case FlappyRules::Hit::ReviveOffered:
            // Freezes the flyer at height 1.5 with its x kept, ready for the press that follows a
            // revive.
            if (Ptica) {
                Ptica->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
                Ptica->SetVelocity({0, 0});
                engine::Vec3 at = Ptica->transform().position();
                at.y = FlappyRules::kReviveHeight;
                Ptica->transform().SetPosition(at);
            }
            break;
        case FlappyRules::Hit::GameOver: EndGame(); break;
        case FlappyRules::Hit::Ignored: break;
    }
}

// Ends the run without passing through KrajIgre, because the hit that offered the revive has
// already disarmed that handler and a second call would be ignored.
void Kontrola::PoginuoSigurno() {
    if (rules_.Kraj) return;
    if (revievEkran) revievEkran->gameObject().SetActive(false);
    if (HUD) HUD->SetActive(false);
    EndGame();
}

// Runs its body once per run, as GameOver returns false the second time; coins are therefore paid
// once. With a record of 12 and a score of 9, nothing is stored, the hub is sent 12 and 9 coins go
// to the pool.
void Kontrola::EndGame() {
    FlappyRules::Tally tally;
    if (!rules_.GameOver(&tally)) return;
    if (GameOverZvuk) GameOverZvuk->Play();
    if (MajmunSlika) MajmunSlika->SetActive(false);
    if (MajmunCol) MajmunCol->SetEnabled(false);
    if (tally.storeHigh) engine::PlayerPrefs::SetInt(kHighKey, tally.highScore);
    MiniGameHandBack::ToHub("ScoreZaFlappy", tally.highScore);
    if (HighScoreText) HighScoreText->text = std::to_string(tally.highScore);
    if (ScoreText) ScoreText->text = std::to_string(rules_.Predjeni);
    if (coinsWon) coinsWon->text = std::to_string(tally.coins);
    MiniGameHandBack::AddToPool(tally.coins);
    // Comes after the new record is set, so that the record is part of what is saved.
    engine::PlayerPrefs::Save();
    if (HUD) HUD->SetActive(false);
    if (KrajEkran) KrajEkran->SetActive(true);
    StartTask("StopScenery", StopScenery());
}

// The flyer and both backgrounds are left moving for one second after the end, then stopped.
engine::Task Kontrola::StopScenery() {
    co_await engine::WaitSeconds(1.0);
    if (Ptica) Ptica->SetVelocity({0, 0});
    for (engine::Animator* a : {Pozadina, Pozadina2})
        if (a) a->speed = 0;
}

void Kontrola::OdgledaoFlappyVideo() {
    if (HUD) HUD->SetActive(true);
    if (Objashnjenje) Objashnjenje->SetActive(true);
    if (revievEkran) revievEkran->Revived();
    // Read before the rules run, because recycling advances KojaBandera. With first at 8 and four
    // posts recycled, the loop updates posts 8, 9, 0 and 1.
    const int first = rules_.KojaBandera;
    const int n = rules_.OdgledaoFlappyVideo();
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % FlappyRules::kPosts;
        if (Bandere[i]) Bandere[i]->transform().SetPosition({rules_.postX[i], rules_.postY[i], 0});
        if (Bombone[i]) Bombone[i]->SetActive(true);
    }
}

void CollTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    // The name is tested first, so another object passing through cannot start the rest and cost
    // the flyer its point.
    if (other.gameObject().name() != kFlyer) return;
    if (!gap_.Enter(engine::Time::time())) return;
    engine().SendMessageTo("Kontrola", "PovecajBroj");
    if (Dete) Dete->SetActive(false);
}

void CollTrigger::Update() { gap_.Update(engine::Time::time()); }

// Solid and trigger obstacles send the same message. Repeated contacts are harmless to the score,
// since Kontrola acts on the first and ignores the rest until re-armed.
void Impact::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (c.gameObject && c.gameObject->name() == kFlyer) engine().SendMessageTo("Kontrola", "KrajIgre");
}

void Impact::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().name() == kFlyer) engine().SendMessageTo("Kontrola", "KrajIgre");
}

void KriviSe::FixedUpdate() {
    if (!body) return;
    // Three degrees per unit of speed: a rise of 6 tilts by 18 degrees, and the limit of 45 is
    // reached at a speed of 15 either way.
    const float angle = std::clamp(3.0f * body->velocity().y, -45.0f, 45.0f);
    gameObject().transform().SetLocalEulerAngles({0, 0, angle});
}

void SmoothFollowCTaraba::LateUpdate() {
    if (!targetTransform) return;
    engine::Vec3 at = transform().position();
    // The goal lies pomeraj behind the target: with the default 2, a target at 10 gives 8.
    // velocity carries over between frames and must not be reset by hand while following, or the
    // motion loses its smoothness.
    at.x = SmoothFollowStep(at.x, targetTransform->position().x - pomeraj, velocity, smoothTime,
                            engine::Time::deltaTime());
    transform().SetPosition(at);
}
