/*
 * Runs the jumper from the start of a run to its game over. Contacts are only queued as they
 * arrive; the Dodiri task settles them once per physics step, asking rules_ for an Effect and
 * carrying it out on the body, sounds, pools and screens. FixedUpdate steers, holds the flight
 * speed and reports the climb, while Update handles pause input and visuals. paused_, frozen_
 * (waiting for the revive answer) and over_ each stop contacts from settling. Mrtav is raised in
 * all three states, so it means "not playing" rather than "dead".
 */
#include "minigames/jump/Pudla.hpp"

#include <algorithm>
#include <cmath>

#include "core/ConstSet.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/frame/PauseScript.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "minigames/frame/ScreenPicker.hpp"
#include "minigames/jump/Koska.hpp"
#include "minigames/jump/KontrolaPlatformiNaSceni.hpp"
#include "services/Comunication.hpp"

using engine::PlayerPrefs;

float Pudla::PoeniBroj = 0.0f;
bool Pudla::Mrtav = false;
bool Pudla::ZmajKoske = false;

namespace {
// Null objects are passed over, and SetActive is called only on a change, since RefreshVisuals
// asks again on each frame.
void Show(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
// The tilt: A and D lean the phone as far as the desktop's tilt does, else the accelerometer.
float Nagib() {
    // Both keys together cancel out to 0 and still override the accelerometer; D alone gives 0.5
    // and A alone -0.5.
    const bool left = engine::Input::GetKey(engine::KeyCode::A), right = engine::Input::GetKey(engine::KeyCode::D);
    if (left || right) return (right ? 0.5f : 0.0f) - (left ? 0.5f : 0.0f);
    return engine::Input::acceleration().x;
}

void PressAnim(engine::Engine& e, const std::string& name, bool on) {
    if (auto* g = e.Find(name))
        if (auto* a = g->GetComponent<engine::Animator>()) a->SetBool("dugmePritisnuto", on);
}

bool PauseShownOf(PauseScript* p) { return p && p->gameObject().activeSelf(); }
}  // namespace

Pudla::Pudla() {
    Expose("Pauziraj", &Pudla::Pauziraj);
    Expose("Odpauziraj", &Pudla::Odpauziraj);
    Expose("Ozivi", &Pudla::Ozivi);
    Expose("PotvrdioSmrt", &Pudla::PotvrdioSmrt);
    Expose("PoginuoSiSkroz", &Pudla::PoginuoSiSkroz);
    Expose("SacuvajVrednosti", &Pudla::SacuvajVrednosti);
    Expose("StitPokupljen", &Pudla::StitPokupljen);
    Expose("MagnetPokupljen", &Pudla::MagnetPokupljen);
    Expose("DupliPokupljen", &Pudla::DupliPokupljen);
    Expose("PrekiniStit", &Pudla::PrekiniStit);
    Expose("PrekiniMagnet", &Pudla::PrekiniMagnet);
    Expose("PrekiniDupli", &Pudla::PrekiniDupli);
    Expose("PustiZvuk", &Pudla::PustiZvuk);
    Expose("PustiLoop", &Pudla::PustiLoop);
    Expose("ZaustaviLoop", &Pudla::ZaustaviLoop);
}

double Pudla::Now() const { return engine().time().time; }

// Contact reads the rules' own copy while PratiKameruEnd reads the static one, so the two must
// change together; go through here rather than setting either alone.
void Pudla::SetMrtav(bool m) {
    Mrtav = m;
    rules_.Mrtav = m;
}

void Pudla::Start() {
    if (ManjaPudla) ManjaPudla->SetActive(true);
    if (revievEkran) revievEkran->CheckVideo();
    else MiniGameHandBack::ToHub("ProveriVideoReklame", std::string("Jumping"));
    engine().physics2D().SetGravity({0, -PudlaPravila::kGravitacija});
    rules_.LoadDurations(PlayerPrefs::GetInt("NivoStit", 0), PlayerPrefs::GetInt("NivoMagnet", 0),
                         PlayerPrefs::GetInt("NivoDupli", 0), PlayerPrefs::GetInt("NivoElisa", 0),
                         PlayerPrefs::GetInt("NivoRaketa", 0));
    // The statics outlive a scene, so a new run has to clear what the last one left in them.
    SetMrtav(false);
    BrzinaVel = {};
    PoeniBroj = 0;
    ZmajKoske = false;
    // This is the world x of the screen's left edge, negative while the camera is centred on x =
    // 0. Steer wraps at it and at its mirror image, so it relies on that centring.
    if (engine::Camera* cam = engine::Camera::main()) rules_.Granica = cam->ScreenToWorldPoint({0, 0, 10}).x;
    PocetnoVreme = Now();
    Show(MagnetColl, false);
    StartTask("Dodiri", Dodiri());
    for (engine::TextMesh* t : {PoeniText, brojCoina})
        if (t) t->text = "0";
}

int Pudla::Prednost(const std::string& name) {
    if (name == "Feder" || name == "Odskocna") return 0;
    if (name == "Raketa" || name == "Elisa") return 1;
    if (name == "Monster") return 2;
    if (name == "KrajIgre") return 4;
    return 3;
}

bool Pudla::Stoji(const std::string& name) {
    return name == "PlatformaDete" || name == "PlatformaDeteLevo" || name == "PlatformaDeteGore" ||
           name == "PlatformaDeteNestaje" || name == "PlatformaPrekidac" || name == "PlatformaLazna" ||
           name == "Feder" || name == "Odskocna";
}

void Pudla::OnTriggerEnter2D(engine::Collider2D& other) {
    // The id is kept beside the pointer because the object may be gone when the contact is
    // settled: Lookup on the id comes first, and the collider is used only if that succeeds.
    const Dodir d{&other, other.gameObject().id(), false};
    pending_.push_back(d);
    if (Stoji(other.gameObject().name())) touching_.push_back(d);
}

void Pudla::OnTriggerExit2D(engine::Collider2D& other) {
    const std::uint64_t id = other.gameObject().id();
    // pending_ is left alone, so a contact that began and ended before the next settling is still
    // looked at.
    std::erase_if(touching_, [id](const Dodir& d) { return d.object == id; });
}

void Pudla::MagnetDodir(engine::Collider2D& other) {
    if (!PudlaPravila::MagnetReaches(other.gameObject().name())) return;
    pending_.push_back({&other, other.gameObject().id(), true});
}

void Pudla::FixedUpdate() {
    const double now = Now();
    engine::Transform& t = transform();
    if (!Mrtav) {
        // Limits rewriting the score text to about once in 0.3 s. vreme starts at -1, so the first
        // step writes at once.
        if (now > vreme + 0.3) {
            vreme = now;
            if (PoeniText) PoeniText->text = std::to_string(static_cast<int>(PoeniBroj));
        }
        bool turned = false;
        engine::Vec3 p = t.position();
        p.x = rules_.Steer(Nagib(), p.x, &turned);
        t.SetPosition(p);
        if (turned && ManjaPudla) {
            engine::Vec3 s = ManjaPudla->transform().localScale();
            s.x = -s.x;
            ManjaPudla->transform().SetLocalScale(s);
        }
        // The climb speed is set again on each step until letDo_, so nothing else can wear it
        // down. EndFlight puts letDo_ back to -1, which keeps the branch below from ending the
        // same flight twice.
        if (body && now < letDo_) body->SetVelocity({body->velocity().x, letBrzina_});
        else if (letDo_ >= 0) EndFlight();
    }
    if (MagnetColl && MagnetColl->activeSelf()) MagnetColl->transform().SetPosition(t.position());
    float previous = 0;
    if (rules_.HeightStep(t.position().y, now, &previous)) {
        PoeniBroj = rules_.PoeniBroj;
        if (Kontrola) Kontrola->Presao5Metra(previous, rules_.LetiIliOzivljava(now));
    }
}

// The loop has no exit of its own; Settle decides whether the state of play lets a contact
// through.
engine::Task Pudla::Dodiri() {
    for (;;) {
        co_await engine::NextPhysicsStep();
        SettlePending();
    }
}

void Pudla::SettlePending() {
    // The revive's throw waits for this step because Ozivi has only just made the body Dynamic. It
    // comes before the contacts so that they see the upward speed and not a fall.
    if (baciNaGore_ && body) {
        baciNaGore_ = false;
        body->SetVelocity({0, 40});
    }
    // A platform the jumper rose into is landed on once it falls back onto it, so
    // the surfaces it still overlaps are looked at again every step; a look that
    // is no landing does nothing. Then the new contacts, throwers first.
    std::erase_if(touching_, [this](const Dodir& d) {
        engine::GameObject* g = engine().Lookup(d.object);
        return !g || !g->activeInHierarchy() || !d.collider->enabled();
    });
    // Taking the queue first leaves contacts added during settling for the next step, and lets
    // Freeze clear pending_ without disturbing the loop over batch.
    std::vector<Dodir> batch = std::move(pending_);
    pending_.clear();
    // An object already in the batch is not added again, so a platform entered in this step is not
    // settled a second time as a surface still touched.
    for (const Dodir& d : touching_)
        if (std::none_of(batch.begin(), batch.end(), [&](const Dodir& b) { return b.object == d.object; }))
            batch.push_back(d);
    if (batch.empty()) return;
    // The stable sort keeps arrival order within a rank. Objects already gone rank 9, behind the
    // other ranks, and Settle drops them.
    std::stable_sort(batch.begin(), batch.end(), [this](const Dodir& a, const Dodir& b) {
        engine::GameObject* ga = engine().Lookup(a.object);
        engine::GameObject* gb = engine().Lookup(b.object);
        return (ga ? Prednost(ga->name()) : 9) < (gb ? Prednost(gb->name()) : 9);
    });
    for (const Dodir& d : batch) Settle(d);
}

void Pudla::Settle(const Dodir& d) {
    engine::GameObject* touched = engine().Lookup(d.object);
    // Checked again for each contact, because an earlier one in the same batch may have switched
    // this object off.
    if (!touched || !touched->activeInHierarchy() || !d.collider->enabled()) return;
    if (over_ || frozen_ || paused_) return;
    const std::string name = touched->name();
    const engine::Vec3 me = transform().position();
    const engine::Vec3 it = touched->transform().position();
    // The speed is read afresh for each contact. Once a spring has thrown the jumper up, the
    // platform under it sees a positive vy, does not count as landed on, and cannot replace the
    // throw with its weaker bounce.
    const float vy = body ? body->velocity().y : 0.0f;
    const PudlaPravila::Effect e = rules_.Contact(name, {me.x, me.y}, {it.x, it.y}, vy, Now(), d.viaMagnet);
    PoeniBroj = rules_.PoeniBroj;
    if (e.counted) Apply(e, *touched, name);
}

void Pudla::Apply(const PudlaPravila::Effect& e, engine::GameObject& touched, const std::string& name) {
    if (e.setVy && body) body->SetVelocity({body->velocity().x, e.vy});
    // Sound 6 is left to the death branches below, which play it themselves; playing it here as
    // well would start it twice.
    if (e.sound >= 0 && e.sound != 6) PustiZvuk(e.sound);
    // A collider may sit on a child of the pooled object, so switching off and breaking are aimed
    // at the parent where there is one.
    engine::GameObject* owner = touched.parent() ? touched.parent() : &touched;
    if (name == "CoinJedan") {
        if (sakupljenNovcic) sakupljenNovcic->Play();
        for (engine::TextMesh* t : {brojCoina, brojCoinaFinal})
            if (t) t->text = std::to_string(rules_.coins);
        touched.SetActive(false);
        return;
    }
    if (name == "Raketa" || name == "Elisa") {
        if (Kontrola) Kontrola->SwitchOff(touched);
        StartFlight(name == "Raketa");
        return;
    }
    if (name == "Monster") {
        if (e.switchOff && Kontrola) Kontrola->SwitchOff(*owner);
        if (e.died) {
            PoginuoSiSkroz();
            PustiZvuk(6);
        }
        return;
    }
    if (name == "KrajIgre") {
        PustiZvuk(6);
        // Must be set before PoginuoSiSkroz, which can run straight through GameOver to
        // SacuvajVrednosti, where the flag picks the death counter.
        palaUKraj_ = true;
        PoginuoSiSkroz();
        engine::Vec3 at = touched.transform().position();
        // Moves the line out of the jumper's way. PratiKameruEnd leaves it there while Mrtav is
        // set and lifts it back under the camera after a revive.
        at.y -= 5;
        touched.transform().SetPosition(at);
        return;
    }
    if (name == "Koska") {
        // A bone within one unit on either axis is taken at once; a farther one is told to go to
        // the jumper.
        if (e.switchOff) {
            if (Kontrola) Kontrola->SwitchOff(touched);
        } else if (auto* bone = touched.GetComponent<Koska>()) {
            bone->PokupioTe(&transform());
        }
        return;
    }
    if (name == "Stit" || name == "Magnet" || name == "DupliPoeni" || name == "MegaSize") {
        // Authored pick-ups stand on their platforms; a generated one goes back to its pool.
        if (Kontrola && !Kontrola->SwitchOff(touched)) touched.SetActive(false);
        if (name == "Magnet") Show(MagnetColl, true);
        if (sakupljenNovcic) sakupljenNovcic->Play();
        return;
    }
    // Platforms and springs are what is left here, and the rules name their reaction by message.
    // Skocio gets the touched object itself, because the spring and not its parent reacts.
    if (!Kontrola) return;
    if (e.message == "PromeniStanje") Kontrola->PromeniStanje();
    else if (e.message == "UgasiSeSkocio") Kontrola->UgasiSe(*owner);
    else if (e.message == "Pukni") Kontrola->Pukni(*owner);
    else if (e.message == "Skocio") Kontrola->Skocio(touched);
}

void Pudla::StartFlight(bool rocket) {
    raketa_ = rocket;
    raketaKraj_ = -1;
    ZmajKoske = true;
    const double now = Now();
    // letDo_ covers the climb alone. The rules hold their own flag a little longer, through the
    // closing flicker.
    letDo_ = now + (rocket ? rules_.DuzinaRaketa : rules_.DuzinaElisa);
    letBrzina_ = rocket ? 25.0f : 15.0f;
    if (body) {
        // With gravity off, the set speed holds between steps; EndFlight must restore it or the
        // jumper would never fall again.
        body->gravityScale = 0;
        body->SetVelocity({body->velocity().x, letBrzina_});
    }
    if (rocket) {
        PustiLoop(2);
        RaketaZvukTraje = true;
    } else {
        PustiLoop(0);
        ElisaZvukTraje = true;
    }
}

void Pudla::EndFlight() {
    letDo_ = -1;
    ZmajKoske = false;
    if (body) body->gravityScale = 1;
    if (raketa_) {
        raketaKraj_ = Now();
        ZaustaviLoop(2);
        RaketaZvukTraje = false;
    } else {
        ZaustaviLoop(0);
        ElisaZvukTraje = false;
    }
}

void Pudla::RefreshVisuals(double now) {
    // A visual blinks through the last second of what it shows.
    const auto blink = [](double left) { return PudlaPravila::BlinkVisible(left); };
    Show(Stit, blink(rules_.StitDo() - now));
    Show(MagnetEff, blink(rules_.MagnetDo() - now));
    // The wide collider follows the real timer and not the blink, so it keeps attracting while the
    // effect flickers.
    if (MagnetColl && MagnetColl->activeSelf() && !rules_.Magnet(now)) Show(MagnetColl, false);
    Show(DupliEff, rules_.Dupli(now));
    Show(HoverManja, rules_.Ozivljavanje(now));
    const double flightLeft = letDo_ - now;
    // The rocket flickers out after its climb: off, on, off, on, off at 0.1 s steps.
    const double sinceRocket = now - raketaKraj_;
    const bool flicker = raketaKraj_ >= 0 && ((sinceRocket >= 0.1 && sinceRocket < 0.2) || (sinceRocket >= 0.3 && sinceRocket < 0.4));
    Show(Zmaj1, raketa_ && (letDo_ >= 0 || flicker));
    Show(ElisaGame, !raketa_ && letDo_ >= 0 && blink(flightLeft));
}


void Pudla::Update() {
    // The pause screen may close by itself, so its disappearance is taken as the signal to resume.
    if (paused_ && !PauseShownOf(PauzaEkran)) Odpauziraj();
    const bool free = !Mrtav && !over_;
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && free) {
        // While the Chartboost flag is set, Escape is passed to the hub and does not pause the
        // run.
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else Pauziraj();
    }
    // The HUD's pause button: a release over the pressed button.
    engine::Camera* cam = engine::Camera::main();
    const engine::Vec3 m = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        // Remembers where the press began. Pausing needs press and release on the same button, so
        // sliding onto it or off it does nothing, though the pressed look is cleared wherever the
        // release falls.
        pom_ = ScreenPicker::NameAt(cam, m.x, m.y);
        if (pom_ == "PauzaDugme") PressAnim(engine(), pom_, true);
    } else if (engine::Input::GetMouseButtonUp(0)) {
        const std::string name = ScreenPicker::NameAt(cam, m.x, m.y);
        if (name == "PauzaDugme" && pom_ == name && free) {
            if (dugme) dugme->Play();
            Pauziraj();
        }
        if (pom_ == "PauzaDugme") PressAnim(engine(), pom_, false);
        pom_.clear();
    }
    if (!paused_) RefreshVisuals(Now());
    if (ManjaPudla && body && !Mrtav) {
        // Squashed a little while rising fast, stretched while falling.
        const float vy = std::clamp(body->velocity().y / 40.0f, -0.12f, 0.12f);
        engine::Vec3 s = ManjaPudla->transform().localScale();
        // The sign of x holds the facing that FixedUpdate flips, so it is carried over. At a speed
        // of 20, 20 / 40 is clamped to 0.12, giving scales of 0.94 by 1.12; at -20 they are 1.06
        // by 0.88.
        const float sx = s.x < 0 ? -1.0f : 1.0f;
        ManjaPudla->transform().SetLocalScale({sx * (1.0f - vy * 0.5f), 1.0f + vy, s.z});
    }
}

void Pudla::OnApplicationPause(bool p) {
    // Only leaving the app is handled; coming back does not resume the run by itself.
    if (p && !Mrtav && !over_) Pauziraj();
}

void Pudla::Pauziraj() {
    if (paused_ || over_ || frozen_) return;
    ZaustaviLoop(0);
    ZaustaviLoop(2);
    Show(HUD, false);
    // The speed is saved for Odpauziraj to give back, so the jump goes on where it stopped.
    if (body) BrzinaVel = body->velocity();
    if (collider) collider->SetEnabled(false);
    touching_.clear();
    // Borrowing the dead flag stops the steering and the end line during the pause.
    SetMrtav(true);
    paused_ = true;
    if (PauzaEkran) PauseScript::Open(*PauzaEkran);
    else engine().time().timeScale = 0;
}

void Pudla::Odpauziraj() {
    if (!paused_) return;
    paused_ = false;
    // The two sound flags stay set through a pause, so only a loop that belonged to a running
    // flight starts again.
    if (ElisaZvukTraje) PustiLoop(0);
    if (RaketaZvukTraje) PustiLoop(2);
    engine().time().timeScale = 1;
    Show(HUD, true);
    if (PauzaEkran) PauzaEkran->gameObject().SetActive(false);
    SetMrtav(false);
    if (collider) collider->SetEnabled(true);
    if (body) body->SetVelocity(BrzinaVel);
}

void Pudla::Freeze() {
    if (body) {
        body->SetVelocity({0, 0});
        body->bodyType = engine::Rigidbody2D::BodyType::Static;
        body->gravityScale = 0;
    }
    if (collider) collider->SetEnabled(false);
    touching_.clear();
    pending_.clear();
    SetMrtav(true);
}

void Pudla::PoginuoSiSkroz() {
    if (over_ || frozen_) return;
    Show(HUD, false);
    // The flight ends before Freeze, because EndFlight sets gravity back to 1 and would undo the 0
    // that Freeze sets.
    if (letDo_ >= 0) EndFlight();
    bool offered = false;
    if (revievEkran) offered = revievEkran->OfferAtDeath();
    else MiniGameHandBack::ToHub("ProveriVideoReklame", std::string("Jumping"));
    // An accepted offer leaves the run hanging in frozen_, with nothing banked, until Ozivi
    // continues it or PotvrdioSmrt ends it.
    if (offered) {
        Freeze();
        frozen_ = true;
        return;
    }
    GameOver();
}

void Pudla::PotvrdioSmrt() {
    if (revievEkran) revievEkran->gameObject().SetActive(false);
    frozen_ = false;
    GameOver();
}

void Pudla::GameOver() {
    // Coins are banked and the game is counted below, so a second call must do nothing.
    if (over_) return;
    over_ = true;
    MiniGameHandBack::AddToPool(rules_.coins);
    Freeze();
    const int score = static_cast<int>(PoeniBroj);
    const int best = PlayerPrefs::GetInt(std::string(kHighKey), 0);
    // An equal score is no new record and is not reported to the hub.
    if (score > best) {
        MiniGameHandBack::ToHub("ScoreZaJump", score);
        PlayerPrefs::SetInt(std::string(kHighKey), score);
        if (HighScoreText) HighScoreText->text = std::to_string(score);
    } else if (HighScoreText) {
        HighScoreText->text = std::to_string(best);
    }
    SacuvajVrednosti();
    if (ScoreText) ScoreText->text = std::to_string(score);
    Show(HUD, false);
    Show(GameOverEkran, true);
    if (brojCoinaFinal) brojCoinaFinal->text = std::to_string(rules_.coins);
    PlayerPrefs::Save();
}

void Pudla::SacuvajVrednosti() {
    const double now = Now();
    KrajnjeVreme = now;
    const float d = static_cast<float>(now - PocetnoVreme);
    if (d > PlayerPrefs::GetFloat("LongestPlayTime", 0)) PlayerPrefs::SetFloat("LongestPlayTime", d);
    // A negative stored count is read as 0, which keeps the divisor n + 1 below at 1 or more.
    const int n = std::max(0, PlayerPrefs::GetInt("TotalGamesPlayed", 0));
    PlayerPrefs::SetInt("TotalGamesPlayed", n + 1);
    PlayerPrefs::SetFloat("TotalPlayTime", PlayerPrefs::GetFloat("TotalPlayTime", 0) + d);
    PlayerPrefs::SetFloat("LastPlayTime", d);
    const float average = PlayerPrefs::GetFloat("AverageScore", 0);
    // Running mean with n taken before this game was counted: an average of 100 over 3 games and a
    // score of 200 give (300 + 200) / 4 = 125.
    PlayerPrefs::SetFloat("AverageScore", (average * static_cast<float>(n) + std::floor(PoeniBroj)) /
                                              static_cast<float>(n + 1));
    const char* counter = palaUKraj_ ? "MissedPlatform" : "JumpedInMonster";
    PlayerPrefs::SetInt(counter, PlayerPrefs::GetInt(counter, 0) + 1);
}

void Pudla::Ozivi() {
    if (!frozen_) return;
    frozen_ = false;
    if (revievEkran) revievEkran->Revived();
    // Starts the revive period before Mrtav is cleared. Contact ignores the end line during that
    // period, so the jumper does not die again where it fell.
    rules_.Ozivi(Now());
    Show(HUD, true);
    SetMrtav(false);
    if (body) {
        body->gravityScale = 1;
        body->bodyType = engine::Rigidbody2D::BodyType::Dynamic;
    }
    if (collider) collider->SetEnabled(true);
    // The frozen body takes no speed; the throw goes to the body the next step makes.
    baciNaGore_ = true;
}

void Pudla::StitPokupljen() { rules_.StitPokupljen(Now()); }
void Pudla::MagnetPokupljen() {
    rules_.MagnetPokupljen(Now());
    // RefreshVisuals only ever switches this collider off, so each way of gaining the magnet has
    // to switch it on.
    Show(MagnetColl, true);
}
void Pudla::DupliPokupljen() { rules_.DupliPokupljen(Now()); }
void Pudla::PrekiniStit() { rules_.PrekiniStit(Now()); }
void Pudla::PrekiniMagnet() {
    rules_.PrekiniMagnet(Now());
    Show(MagnetColl, false);
}
void Pudla::PrekiniDupli() { rules_.PrekiniDupli(Now()); }

void Pudla::PustiZvuk(int i) {
    // Bad indexes and empty entries stay silent, so a scene may leave sounds unassigned.
    if (i >= 0 && i < static_cast<int>(Zvuci.size()) && Zvuci[static_cast<std::size_t>(i)])
        Zvuci[static_cast<std::size_t>(i)]->Play();
}

void Pudla::PustiLoop(int i) {
    if (i < 0 || i >= static_cast<int>(Zvuci.size())) return;
    if (engine::AudioSource* s = Zvuci[static_cast<std::size_t>(i)]) {
        s->loop = true;
        s->Play();
    }
}

void Pudla::ZaustaviLoop(int i) {
    if (i < 0 || i >= static_cast<int>(Zvuci.size())) return;
    if (engine::AudioSource* s = Zvuci[static_cast<std::size_t>(i)]) s->Stop();
}
