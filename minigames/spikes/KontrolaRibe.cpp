/*
 * Plays the spikes game by turning presses and physics contacts into calls on one SpikesRules and
 * acting out its answers. Start holds the fish still, the first accepted press sets it flying and
 * later ones hop. A wall contact goes through Bounce, which sets the new velocity, swaps the
 * spikes, schedules a sweet and may start a colour blend. A deadly contact goes through Krajigre,
 * which either parks the fish for a revive or ends the run in EndGame. Delayed effects are
 * coroutines, so state can change during their waits.
 */
#include "minigames/spikes/KontrolaRibe.hpp"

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
constexpr const char* kSweet = "Pomoc(Clone)";
constexpr const char* kPlusOne = "Tekst(Clone)";

void PressAnim(engine::Engine& e, const std::string& name, bool on) {
    if (name.empty()) return;
    if (auto* g = e.Find(name))
        if (auto* a = g->GetComponent<engine::Animator>()) a->SetBool("dugmePritisnuto", on);
}
}  // namespace

// ---- effects ----

bool DestroyEffect::emituj = false;

void DestroyEffect::Start() { engine().Destroy(&gameObject(), 0.25); }

// ---- spikes of the walls ----

PreprekeLevoDesno::PreprekeLevoDesno() {
    Expose("kolikoPreprekaDesno", &PreprekeLevoDesno::kolikoPreprekaDesno);
    Expose("kolikoPreprekaLevo", &PreprekeLevoDesno::kolikoPreprekaLevo);
    // Until the first shuffle the slots are used in index order.
    for (int i = 0; i < SpikesRules::kSlots; ++i) nizindekasaDesno[i] = nizindekasaLevo[i] = i;
}

void PreprekeLevoDesno::Set(engine::GameObject* spike, bool out, const char* anim) {
    if (!spike) return;
    if (auto* a = spike->GetComponent<engine::Animator>()) a->Play(anim);
    spike->SetActive(out);
}

// Called after a bounce off the left wall. The left spikes are hidden with the count and order
// they were shown with, so brojPreprekaLevo and nizindekasaLevo must stay untouched until then.
void PreprekeLevoDesno::kolikoPreprekaDesno(int n) {
    // The clamp keeps the loops over the slot arrays within kSlots, and a negative n shows none.
    brojPreprekaDesno = std::clamp(n, 0, SpikesRules::kSlots);
    if (rules) nizindekasaDesno = rules->Shuffle();
    for (int i = 0; i < brojPreprekaLevo; ++i) Set(preprekeLevo[nizindekasaLevo[i]], false, "preprekaLevoNazad");
    // A show still waiting is dropped, so a stale count cannot appear beside the new one.
    StopTask("ShowRight");
    StartTask("ShowRight", ShowLater(true, brojPreprekaDesno));
}

void PreprekeLevoDesno::kolikoPreprekaLevo(int n) {
    brojPreprekaLevo = std::clamp(n, 0, SpikesRules::kSlots);
    if (rules) nizindekasaLevo = rules->Shuffle();
    for (int i = 0; i < brojPreprekaDesno; ++i) Set(preprekeDesno[nizindekasaDesno[i]], false, "preprekaNazad");
    StopTask("ShowLeft");
    StartTask("ShowLeft", ShowLater(false, brojPreprekaLevo));
}

// Opens the first n entries of the shuffled order: with n = 2 and an order starting 1, 0, slots 1
// and 0 come out. The order is read after the wait, the count is fixed at the call.
engine::Task PreprekeLevoDesno::ShowLater(bool right, int n) {
    co_await engine::WaitSeconds(0.15);
    for (int i = 0; i < n; ++i) {
        if (right) Set(preprekeDesno[nizindekasaDesno[i]], true, "prepreka");
        else Set(preprekeLevo[nizindekasaLevo[i]], true, "preprekaLevo");
    }
}

// Counts the spikes that are really active, so during the 0.15 s wait it can differ from the
// stored counts.
int PreprekeLevoDesno::Shown(bool right) const {
    int n = 0;
    for (engine::GameObject* g : right ? preprekeDesno : preprekeLevo)
        if (g && g->activeSelf()) ++n;
    return n;
}

// ---- colours ----

menjanjePozadineKamere::menjanjePozadineKamere() {
    // Bounce sends this same string to glavnaKameraObj, so the two must be changed together.
    Expose("PromeniBojuPozadine", &menjanjePozadineKamere::PromeniBojuPozadine);
}

// Enabling puts both blends and all the sprites back to the first palette entry, so a blend in
// progress does not carry over.
void menjanjePozadineKamere::OnEnable() {
    pozadinaBlend.Reset();
    preprekeBlend.Reset();
    if (pozadina) pozadina->color = {boja[0].r, boja[0].g, boja[0].b, boja[0].a};
    for (auto* s : prepreke)
        if (s) s->color = {bojaPrepreka[0].r, bojaPrepreka[0].g, bojaPrepreka[0].b, bojaPrepreka[0].a};
}

// The score passed in is ignored; both blends are told to change together and Update then steps
// them while they run.
void menjanjePozadineKamere::PromeniBojuPozadine(int) {
    pozadinaBlend.Change();
    preprekeBlend.Change();
}

void menjanjePozadineKamere::Update() {
    const float dt = engine::Time::deltaTime();
    if (pozadinaBlend.running) {
        const auto c = pozadinaBlend.Step(boja, dt);
        if (pozadina) pozadina->color = {c.r, c.g, c.b, c.a};
    }
    if (preprekeBlend.running) {
        const auto c = preprekeBlend.Step(bojaPrepreka, dt);
        for (auto* s : prepreke)
            if (s) s->color = {c.r, c.g, c.b, c.a};
    }
}

// ---- the fish ----

KontrolaRibe::KontrolaRibe() {
    Expose("OdgledaoVideoSpikes", &KontrolaRibe::OdgledaoVideoSpikes);
    Expose("PoginuoSigurnoSpikes", &KontrolaRibe::PoginuoSigurnoSpikes);
}

void KontrolaRibe::Start() {
    // The flag is static and outlives a scene, so each run has to clear it.
    DestroyEffect::emituj = false;
    engine().physics2D().SetGravity({0, -12});
    // Prepreke borrows a pointer to this component's own rules_, so it must not shuffle once this
    // component is gone.
    if (Prepreke) Prepreke->rules = &rules_;
    if (revievEkran) revievEkran->CheckVideo();
    else MiniGameHandBack::ToHub("ProveriVideoReklame", std::string("Spikes"));
    rules_.KrajIgre = false;
    if (ProgressTxt) ProgressTxt->text = "0";
    rules_.brzXosa = SpikesRules::kStartSpeedX;
    rules_.brzYosa = SpikesRules::kHopImpulse;
    if (body) {
        // A kinematic body is not pulled by gravity, so the fish hangs in place until StartFlight
        // makes it dynamic.
        body->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
        body->SetVelocity({0, 0});
    }
    if (anim) anim->SetBool("Idle", true);
    rules_.okrenutLevo = false;
}

// Matches by part of the name and by case, so any object whose name contains one of these counts.
// The empty name, from Space or a press on nothing, is accepted too.
bool KontrolaRibe::PlayArea(const std::string& name) {
    if (name.empty()) return true;
    for (const char* part : {"dole", "Quad", "levo", "desno", kSweet})
        if (name.find(part) != std::string::npos) return true;
    return false;
}

bool KontrolaRibe::PauseShown() const { return pauzaGame && pauzaGame->gameObject().activeSelf(); }

void KontrolaRibe::Pause() {
    if (!pauzaGame) return;
    if (Objashnjenje) Objashnjenje->SetActive(false);
    PauseScript::Open(*pauzaGame);
}

void KontrolaRibe::Update() {
    // The back key of play (the pause and end screens take their own).
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !PauseShown() && !Shown(KrajEkran) &&
        !(revievEkran && revievEkran->gameObject().activeSelf())) {
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else Pause();
    }
    if (PauseShown()) return;
    if (picture && body && rules_.pocniIgru && !rules_.KrajIgre) {
        const float vx = body->velocity().x;
        // At zero horizontal speed the picture keeps its last facing.
        if (vx != 0) picture->transform().SetLocalScale({vx < 0 ? -1.0f : 1.0f, 1, 1});
    }
    engine::Camera* cam = engine::Camera::main();
    const engine::Vec3 p = engine::Input::mousePosition();
    const bool key = engine::Input::GetKeyDown(engine::KeyCode::Space);
    if (engine::Input::GetMouseButtonDown(0) || key) {
        // Space leaves the name empty, so it can hop or start the flight but never press a button
        // or the revive collider.
        rez = key ? std::string() : ScreenPicker::NameAt(cam, p.x, p.y);
        pom = rez;
        PressAnim(engine(), pom, true);
        // While revievKolajder is shown, only a press on it resumes the run; the branch below
        // refuses every other press.
        if (rez == "RevivekKolajder") {
            if (revievKolajder) revievKolajder->SetActive(false);
            ResumeAfterRevive();
        } else if (PlayArea(rez) && !(revievEkran && revievEkran->gameObject().activeSelf()) && !Shown(revievKolajder)) {
            if (rules_.pocniIgru && !rules_.KrajIgre) {
                Hop();
            } else if (!rules_.pocniIgru && !rules_.KrajIgre) {
                if (HUD) HUD->SetActive(true);
                // The first press only sets the fish moving sideways; hops begin with the next
                // one.
                StartFlight();
                if (Objashnjenje) Objashnjenje->SetActive(false);
            }
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        if (!rez.empty()) {
            const std::string name = ScreenPicker::NameAt(cam, p.x, p.y);
            // The pause button acts on release, and only over the object that was pressed.
            if (name == rez && !rules_.KrajIgre && name == "PauzaDugme") {
                if (dugme) dugme->Play();
                Pause();
            }
        }
        // Uses the name from the press, so the button also lifts when the release lands elsewhere.
        PressAnim(engine(), pom, false);
    }
}

void KontrolaRibe::OnApplicationPause(bool paused) {
    // Leaving the app opens the pause screen, except after the end, when it is already open or
    // during a revive, where those screens already hold the game.
    if (!paused || rules_.KrajIgre || PauseShown()) return;
    if ((revievEkran && revievEkran->gameObject().activeSelf()) || Shown(revievKolajder)) return;
    Pause();
}

void KontrolaRibe::Hop() {
    if (TapZvuk) TapZvuk->Play();
    if (anim) anim->SetBool("Idle", false);
    if (!body) return;
    // Clearing the vertical speed first makes each hop equal: falling at -5 or rising at 2, the
    // fish gets the same upward speed from the impulse.
    body->SetVelocity({body->velocity().x, 0});
    body->AddImpulse({0, rules_.brzYosa});
    if (DestroyEffect::emituj) EmitTrail();
}

void KontrolaRibe::EmitTrail() {
    StopTask("Trail");
    StartTask("Trail", Trail());
}

// Sends bubbles at 0, 0.1 and 0.2 s, growing from 0.6 to 1.2. Position and speed are read anew for
// each, so the trail follows a fish that moves or turns meanwhile.
engine::Task KontrolaRibe::Trail() {
    const float scales[3] = {0.6f, 0.9f, 1.2f};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) co_await engine::WaitSeconds(0.1);
        if (!mehurici) co_return;
        const engine::Vec3 at = rep ? rep->position() : transform().position();
        // Bubbles leave the tail, against the way the fish swims.
        const float vx = body ? body->velocity().x : 0.0f;
        mehurici(at, scales[i], {vx < 0 ? 1.0f : -1.0f, 0.3f});
    }
}

void KontrolaRibe::StartFlight() {
    rules_.pocniIgru = true;
    if (!body) return;
    body->bodyType = engine::Rigidbody2D::BodyType::Dynamic;
    body->SetVelocity({rules_.brzXosa, 0});
    if (anim) {
        anim->speed = 0.8f;
        // Bounce sets this true after the left wall, so despite its name true goes with flight
        // away from that wall.
        anim->SetBool("pticaLevo", true);
    }
    EmitTrail();
}

void KontrolaRibe::ResumeAfterRevive() {
    if (Objashnjenje) Objashnjenje->SetActive(false);
    const float vx = rules_.Resume();
    if (body) {
        // Krajigre made the body kinematic when it offered the revive; without this switch gravity
        // and hops would not move the fish.
        body->bodyType = engine::Rigidbody2D::BodyType::Dynamic;
        body->SetVelocity({vx, 0});
    }
    if (anim) {
        anim->speed = 0.8f;
        anim->SetBool("pticaLevo", !rules_.okrenutLevo);
    }
    EmitTrail();
}

void KontrolaRibe::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (!c.gameObject) return;
    const std::string& name = c.gameObject->name();
    if ((name == "levo" || name == "desno") && !rules_.KrajIgre) {
        Bounce(name == "levo");
    } else if (name == "Prep1") {
        // The knock comes before Krajigre, which zeroes the velocity when a revive is offered, so
        // it lasts only if the run ends.
        if (body) body->AddImpulse({-2 * rules_.brzXosa, rules_.brzYosa});
        Krajigre();
    } else if (name == "Quad") {
        Krajigre();
        if (body) body->AddImpulse({-2 * rules_.brzXosa, 1.4f * rules_.brzYosa});
    }
}

// The wall touched decides everything opposite: after the left wall, spikes and sweet go to the
// right one, and the other way round.
void KontrolaRibe::Bounce(bool leftWall) {
    if (ZidZvuk) ZidZvuk->Play();
    const float y = transform().position().y;
    const SpikesRules::Bounce b = leftWall ? rules_.BounceLeft(y) : rules_.BounceRight(y);
    if (anim) anim->SetBool("pticaLevo", leftWall);
    if (body) body->SetVelocity({b.vx, b.vy});
    if (Prepreke) {
        if (leftWall) Prepreke->kolikoPreprekaDesno(b.spikes);
        else Prepreke->kolikoPreprekaLevo(b.spikes);
    }
    StartTask(leftWall ? "SweetRight" : "SweetLeft", PlaceSweet(leftWall));
    if (ProgressTxt) ProgressTxt->text = std::to_string(rules_.progress);
    if (b.colourChange && glavnaKameraObj)
        glavnaKameraObj->SendMessage("PromeniBojuPozadine", rules_.progress);
}

engine::Task KontrolaRibe::PlaceSweet(bool rightSide) {
    co_await engine::WaitSeconds(0.3);
    // Checked after the wait because the run may have ended or a sweet may have appeared in those
    // 0.3 s. The lookup by name keeps a second sweet from being placed beside the first.
    if (rules_.KrajIgre || engine().Find(kSweet) || !pomoc) co_return;
    const SpikesRules::Place at = rules_.SweetPlace(rightSide);
    zadnjaPozNovcica = {at.x, at.y, 0};
    pomoc(zadnjaPozNovcica);
}

void KontrolaRibe::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& g = other.gameObject();
    // The name is tested first so that TakeSweet is called only for a sweet.
    if (g.name() != kSweet || !rules_.TakeSweet()) return;
    if (BombonicaZvuk) BombonicaZvuk->Play();
    if (auto* a = g.GetComponent<engine::Animator>()) a->Play("novcicFadeout");
    for (engine::TextMesh* t : {brojCoina, brojCoinaKraj})
        if (t) t->text = std::to_string(rules_.sweets);
    StartTask("SweetTaken", SweetTaken(&g));
}

engine::Task KontrolaRibe::SweetTaken(engine::GameObject* sweet) {
    // The id is kept instead of the pointer because the object can be destroyed during the wait,
    // for instance by EndGame; Lookup then finds nothing to destroy.
    const std::uint64_t id = sweet->id();
    co_await engine::WaitSeconds(0.2);
    if (engine::GameObject* s = engine().Lookup(id)) engine().Destroy(s);
    engine::GameObject* text = tekstposleSkupljenogNovcica ? tekstposleSkupljenogNovcica(zadnjaPozNovcica) : nullptr;
    const std::uint64_t textId = text ? text->id() : 0;
    co_await engine::WaitSeconds(1.0);
    if (textId)
        if (engine::GameObject* t = engine().Lookup(textId)) engine().Destroy(t);
    // Reached about 1.2 s after the take: 0.2 s for the fade and 1 s for the text.
    rules_.SweetDone();
}

void KontrolaRibe::Krajigre() {
    if (!rules_.jednomUpaliKrajIgre) return;
    bool offered = false;
    // The offer has to be settled first, since the rules choose between revive and game over from
    // it. Without a revive screen it stays false.
    if (revievEkran) offered = revievEkran->OfferAtDeath();
    else MiniGameHandBack::ToHub("ProveriVideoReklame", std::string("Spikes"));
    switch (rules_.Krajigre(offered)) {
        case SpikesRules::Death::ReviveOffered:
            if (HUD) HUD->SetActive(false);
            if (body) {
                // Parks the fish at the revive point, out of gravity's reach, until
                // ResumeAfterRevive.
                body->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
                body->SetVelocity({0, 0});
            }
            transform().SetPosition({SpikesRules::kReviveX, SpikesRules::kReviveY, 0});
            break;
        case SpikesRules::Death::GameOver: EndGame(); break;
        case SpikesRules::Death::Ignored: break;
    }
}

// Prepares the revive but does not restart the flight: it shows revievKolajder, and the press on
// that in Update does the rest.
void KontrolaRibe::OdgledaoVideoSpikes() {
    transform().SetPosition({SpikesRules::kReviveX, SpikesRules::kReviveY, 0});
    if (revievEkran) revievEkran->Revived();
    for (engine::GameObject* g : {revievKolajder, Objashnjenje, HUD})
        if (g) g->SetActive(true);
    rules_.OdgledaoVideoSpikes();
}

// Ends the run from outside the collision path; a run already over is left alone.
void KontrolaRibe::PoginuoSigurnoSpikes() {
    if (rules_.KrajIgre) return;
    if (revievEkran) revievEkran->gameObject().SetActive(false);
    if (HUD) HUD->SetActive(false);
    EndGame();
}

void KontrolaRibe::EndGame() {
    const int stored = engine::PlayerPrefs::GetInt(kHighKey, 0);
    SpikesRules::Tally tally;
    // A false answer stops here, before any score is stored or any coins are added to the pool.
    if (!rules_.GameOver(stored, &tally)) return;
    if (brojCoinaKraj) brojCoinaKraj->text = std::to_string(tally.coins);
    if (HUD) HUD->SetActive(false);
    if (GameOverZvuk) GameOverZvuk->Play();
    if (engine::GameObject* s = engine().Find(kSweet)) engine().Destroy(s);
    if (anim) anim->SetBool("smrt", true);
    engine::PlayerPrefs::SetInt(kLastKey, tally.score);
    if (Score) Score->text = std::to_string(tally.score);
    // The high score is written only when the tally asks for it, while the last score is stored at
    // every end.
    if (tally.storeHigh) engine::PlayerPrefs::SetInt(kHighKey, tally.highScore);
    if (HighScore) HighScore->text = std::to_string(tally.highScore);
    // The hub receives the high score, not the score of this run.
    MiniGameHandBack::ToHub("ScoreZaSpikes", tally.highScore);
    StartTask("DropCollider", DropCollider());
    if (KrajEkran) KrajEkran->SetActive(true);
    MiniGameHandBack::AddToPool(tally.coins);
    engine::PlayerPrefs::Save();
}

engine::Task KontrolaRibe::DropCollider() {
    co_await engine::WaitSeconds(1.5);
    // For the first 1.5 s after the end the fish still collides; then it passes through
    // everything.
    if (collider) collider->SetEnabled(false);
}
