/*
 * Runs one smash round from the start screen to the end screen. Update turns Escape, button
 * presses and new touches into actions; a touched zombie is found by the number in its name, told
 * of the tap and then scored. A tapped pass-through zombie or the fifth miss leads, after a delay,
 * to UpaliKraj, which settles coins and scores once. The static flags outlive the component, so
 * Start resets them, and a restart can leave its wish for the reloaded scene.
 */
#include "minigames/smash/glavnaKontrola.hpp"

#include <algorithm>

#include "core/ConstSet.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/smash/kretanjeZombija.hpp"

bool glavnaKontrola::KrajIgre = false;
bool glavnaKontrola::upaljenaPauza = false;
bool glavnaKontrola::aktivanPocetniEkran = false;
bool glavnaKontrola::aktivanKrajEkran = false;
bool glavnaKontrola::restartujem = false;

namespace {
constexpr double kCoinDelay = 0.5;
// ZombiCikCak16 cut at 11 leaves 16, the child index in holderZombija.
constexpr std::size_t kNumberFrom = 11;  // "Zombi" + six letters of the kind
}  // namespace

int glavnaKontrola::CoinsOf(const std::string& name) {
    struct Coin {
        const char* name;
        int coins;
    };
    static constexpr Coin kCoins[] = {{"ZombiObican5", 1},  {"ZombiCikCak16", 1}, {"ZombiObican59", 1},
                                      {"ZombiObican70", 1}, {"ZombiObican36", 1}, {"ZombiObican31", 2},
                                      {"ZombiCikCak44", 2}, {"ZombiObican65", 2}, {"ZombiObican80", 3},
                                      {"ZombiObican72", 3}};
    for (const Coin& c : kCoins)
        if (name == c.name) return c.coins;
    return 0;
}

// Invoke and SendMessageTo reach methods by these strings, so a string changed here has to change
// at its callers too; DodajNovcice, for one, runs CreditCoins.
glavnaKontrola::glavnaKontrola() {
    Expose("UpaliGamePlay", &glavnaKontrola::UpaliGamePlay);
    Expose("UpaliPauzu", &glavnaKontrola::UpaliPauzu);
    Expose("UgasiPauzu", &glavnaKontrola::UgasiPauzu);
    Expose("Restartuj", &glavnaKontrola::Restartuj);
    Expose("Reklame", &glavnaKontrola::Reklame);
    Expose("PodesiBrojUbisva", &glavnaKontrola::PodesiBrojUbisva);
    Expose("PodesiBrojPromasaja", &glavnaKontrola::PodesiBrojPromasaja);
    Expose("UpaliKraj", &glavnaKontrola::UpaliKraj);
    Expose("DodajNovcice", &glavnaKontrola::CreditCoins);
    Expose("Odblokiraj", &glavnaKontrola::Unblock);
    Expose("KrajPosleProlaza", &glavnaKontrola::EndAfterPassThrough);
}

void glavnaKontrola::Show(engine::TextMesh* t, int v) {
    if (t) t->text = std::to_string(v);
}

void glavnaKontrola::Start() {
    engine().time().timeScale = 1;
    for (engine::GameObject* s : {gameplayEkran, pauzaEkran, pocetniEkran, krajEkran})
        if (s) s->SetActive(false);
    upalioKraj = false;
    // Set by Restartuj before the reload and used up here, so that the next ordinary load shows
    // the start screen again.
    if (restartujem) {
        restartujem = false;
        aktivanPocetniEkran = false;
        if (gameplayEkran) gameplayEkran->SetActive(true);
    } else {
        if (pocetniEkran) pocetniEkran->SetActive(true);
        aktivanPocetniEkran = true;
    }
    KrajIgre = upaljenaPauza = aktivanKrajEkran = false;
    brojaUbistva = brojaPromasaja = resetVrednost;
    brojNovcica = 0;
    for (engine::TextMesh* t : {brojUbistvaTXT, brojCoinaTXT, vrednostScoreTXT, trenutnavrednostScoreTXT})
        Show(t, resetVrednost);
}

void glavnaKontrola::UpaliGamePlay() {
    if (pocetniEkran) pocetniEkran->SetActive(false);
    aktivanPocetniEkran = false;
    if (gameplayEkran) gameplayEkran->SetActive(true);
}

// The flag stops the touches in Update and the steps in the zombies' FixedUpdate; the time scale
// of 0 halts scaled time.
void glavnaKontrola::UpaliPauzu() {
    upaljenaPauza = true;
    if (pauzaEkran) pauzaEkran->SetActive(true);
    if (pustiZvuk) pustiZvuk->PauzirajPozadinskuMuziku();
    engine().time().timeScale = 0;
}

void glavnaKontrola::UgasiPauzu() {
    engine().time().timeScale = 1;
    if (pustiZvuk) pustiZvuk->PustiPozadinskuMuziku();
    upaljenaPauza = false;
    if (pauzaEkran) pauzaEkran->SetActive(false);
}

void glavnaKontrola::Restartuj() {
    aktivanKrajEkran = false;
    restartujem = true;
    engine().LoadScene(engine().activeScene());
}

void glavnaKontrola::Reklame() { MiniGameHandBack::ToHub("Reklame", std::string(kLabel)); }

void glavnaKontrola::Leave() {
    if (pustiZvuk) pustiZvuk->ZaustaviZvuk();
    if (Loader) Loader->SetActive(true);
}

// The time scale goes back to 1 because the player may quit from the pause, which set it to 0.
void glavnaKontrola::Quit() {
    Reklame();
    engine().time().timeScale = 1;
    Leave();
}

void glavnaKontrola::Button(const std::string& name) {
    static const char* const kButtons[] = {"StartDugme", "PauzaDugme", "ResumeDugme", "ResumeDugme1",
                                           "RestartDugme", "QuitDugme", "LeaderboardDugme"};
    if (std::none_of(std::begin(kButtons), std::end(kButtons), [&](const char* b) { return name == b; })) return;
    if (pustiZvuk) pustiZvuk->PustiZvuk(7);
    if (name == "StartDugme") UpaliGamePlay();
    else if (name == "PauzaDugme") UpaliPauzu();
    else if (name == "ResumeDugme" || name == "ResumeDugme1") UgasiPauzu();
    else if (blokirajKliknaSek) return;
    else if (name == "RestartDugme") {
        // Reached only while blokirajKliknaSek is off. For one second after the game over,
        // restart, quit and leaderboard do nothing but click, so a last hurried tap does not set
        // them off.
        Reklame();
        engine().time().timeScale = 1;
        Restartuj();
    } else if (name == "QuitDugme") {
        Quit();
    } else {
        MiniGameHandBack::ShowLeaderboard(KojaIgrica);
    }
}

void glavnaKontrola::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // Escape leads from the start screen to play, from the end screen out of the game, from
        // the pause back to play, and from play to the pause. The frame's touches are skipped.
        if (pocetniEkran && pocetniEkran->activeSelf()) {
            pocetniEkran->SetActive(false);
            UpaliGamePlay();
        } else if (aktivanPocetniEkran || aktivanKrajEkran) {
            Leave();
        } else if (upaljenaPauza) {
            UgasiPauzu();
        } else {
            UpaliPauzu();
        }
        return;
    }
    const std::string pressed = picker_.Poll(engine::Camera::main());
    if (!pressed.empty()) Button(pressed);
    // Checked after the buttons, which must work on the pause and end screens too; a pause pressed
    // in this very frame also stops the touches below.
    if (KrajIgre || upaljenaPauza || !holderZombija) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (t.phase != engine::TouchPhase::Began) continue;
        const std::string name = ScreenPicker::NameAt(cam, t.position.x, t.position.y);
        // The size test leaves at least one character for stoi, and the catch covers a tail that
        // does not start with a number.
        if (name.find("Zombi") == std::string::npos || name.size() <= kNumberFrom) continue;
        int n = -1;
        try {
            n = std::stoi(name.substr(kNumberFrom));
        } catch (...) {
            continue;
        }
        if (n < 0 || n >= holderZombija->childCount()) continue;
        if (auto* z = holderZombija->GetChild(n)->gameObject().GetComponent<kretanjeZombija>()) z->KlikNaZombija(name);
        PodesiBrojUbisva(name);
        // A pass-through zombie sets KrajIgre, so the other touches of the same frame no longer
        // count.
        if (KrajIgre) break;
    }
}

// Leaving the app opens the pause unless the start or end screen is up. On return to an open pause
// the music is paused again.
void glavnaKontrola::OnApplicationPause(bool paused) {
    if (paused) {
        if (!aktivanPocetniEkran && !aktivanKrajEkran && !upalioKraj) UpaliPauzu();
    } else if (upaljenaPauza && pustiZvuk) {
        pustiZvuk->PauzirajPozadinskuMuziku();
    }
}

// Judges the zombie by its name alone. A pass-through kill sets KrajIgre at once but opens the end
// screen 0.6 s later; a coin kill such as ZombiObican80 puts 3 in the queue, to be credited after
// 0.5 s.
void glavnaKontrola::PodesiBrojUbisva(std::string name) {
    ++brojaUbistva;
    Show(brojUbistvaTXT, brojaUbistva);
    if (name.find("ZombiPropus") != std::string::npos) {
        KrajIgre = true;
        if (pustiZvuk) pustiZvuk->PustiZvuk(2);
        Invoke("KrajPosleProlaza", 0.6);
        return;
    }
    const int coins = CoinsOf(name);
    if (name.find("ZombiDuploJ") != std::string::npos) {
        if (pustiZvuk) pustiZvuk->PustiZvuk(3);
    } else if (coins > 0) {
        if (pustiZvuk) {
            pustiZvuk->ZaustaviLoop(6);
            pustiZvuk->PustiZvuk(6);
        }
    } else if (pustiZvuk) {
        pustiZvuk->PustiZvuk(0);
    }
    if (coins > 0) {
        coinsOnTheWay_.push_back(coins);
        Invoke("DodajNovcice", kCoinDelay);
    }
}

// Every coin kill waits the same 0.5 s, so amounts are taken in the order of the kills. An empty
// queue is left alone.
void glavnaKontrola::CreditCoins() {
    if (coinsOnTheWay_.empty()) return;
    brojNovcica += coinsOnTheWay_.front();
    coinsOnTheWay_.pop_front();
    Show(brojCoinaTXT, brojNovcica);
}

void glavnaKontrola::EndAfterPassThrough() { UpaliKraj(); }

// Takes off the first m hearts after 0.35 s, then looks at the live miss count 0.5 s later. If the
// fifth miss comes 0.2 s after the fourth, the fourth's task already sees 5 and ends the game; the
// later call finds upalioKraj set.
engine::Task glavnaKontrola::HeartsAfterMiss(int m) {
    co_await engine::WaitSeconds(0.35);
    for (int i = 0; i < m && std::size_t(i) < srca.size(); ++i)
        if (srca[std::size_t(i)]) srca[std::size_t(i)]->SetActive(false);
    co_await engine::WaitSeconds(0.5);
    if (brojaPromasaja > 4) UpaliKraj();
}

// Misses past the fifth are counted but start no animation or task. The index is checked against
// srca, so the list may hold fewer than five hearts.
void glavnaKontrola::PodesiBrojPromasaja() {
    const int m = ++brojaPromasaja;
    if (m > 5) return;
    for (int i = 0; i < m && std::size_t(i) < srca.size(); ++i)
        if (srca[std::size_t(i)])
            if (auto* a = srca[std::size_t(i)]->GetComponent<engine::Animator>()) a->Play("srca");
    StartTask("Srca", HeartsAfterMiss(m));
    if (pustiZvuk) pustiZvuk->PustiZvuk(1);
}

void glavnaKontrola::Unblock() { blokirajKliknaSek = false; }

// Several paths can call this in one run. The guard lets the first through, so the coins reach the
// pool and the games counter rises just once.
void glavnaKontrola::UpaliKraj() {
    if (upalioKraj) return;
    blokirajKliknaSek = true;
    Invoke("Odblokiraj", 1);
    upalioKraj = true;
    KrajIgre = true;
    // Switching a zombie off runs its OnDisable, which drops its pending calls and parks it.
    if (holderZombija)
        for (int i = 0; i < holderZombija->childCount(); ++i) holderZombija->GetChild(i)->gameObject().SetActive(false);
    const int best = MiniGameHandBack::KeepHighScore(kScoreKey, brojaUbistva);
    // Coins of the last kills are still on their way to the counter: they belong
    // to this run, so they are credited before the pool is written.
    CancelInvoke("DodajNovcice");
    while (!coinsOnTheWay_.empty()) CreditCoins();
    Show(krajCoinaTXT, brojNovcica);
    MiniGameHandBack::AddToPool(brojNovcica);
    if (krajEkran) krajEkran->SetActive(true);
    aktivanKrajEkran = true;
    Show(vrednostScoreTXT, best);
    Show(trenutnavrednostScoreTXT, brojaUbistva);
    if (pustiZvuk) pustiZvuk->PustiZvuk(4);
    ConstSet::miniGamesCounter += 1;
    if (engine().FindNeeded("Comunication", "ScoreZaSmash")) {
        MiniGameHandBack::ToHub("LogujFlurryDogadjaj", std::string(kLabel));
        MiniGameHandBack::ToHub("ScoreZaSmash", best);
    }
    ConstSet::finishedMiniGame = true;
}
