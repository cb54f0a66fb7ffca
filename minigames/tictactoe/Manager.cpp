/*
 * Runs the match against the computer, from tap to stored result. Update passes a tapped name to
 * Pritisnuto, which places an X and schedules PotezKompjutera, or handles a level or menu button.
 * Both sides place marks through Postavi and finish through KrajMeca, which counts the result,
 * pays a win and saves. mozeDaIgra guards the turn: it is false while the computer's move is
 * pending and after a match ends, until a reset.
 */
#include "minigames/tictactoe/Manager.hpp"

#include <algorithm>
#include <random>

#include "core/AchCounter.hpp"
#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "ui/CoinsHolderButton.hpp"

using engine::PlayerPrefs;

namespace {
void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
// Builds per-level keys: "brojPobedaX" at level 2 becomes "brojPobedaXMedium".
std::string Key(const char* what, int tezina) { return std::string(what) + iksoks::ImeNivoa(tezina); }
}  // namespace

Manager::Manager() {
    Expose("Resetuj", &Manager::Resetuj);
    Expose("UcitajStatistiku", &Manager::UcitajStatistiku);
    // Invoke and CancelInvoke refer to the move by this same string, so the names must stay equal.
    Expose("PotezKompjutera", &Manager::PotezKompjutera);
    Expose("PodesiMarker", &Manager::PodesiMarker);
    // Copies of the function share one generator and so continue one sequence; the max keeps the
    // range valid when n is 0.
    slucajno = [rng = std::make_shared<std::mt19937>(std::random_device{}())](int n) {
        return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(*rng);
    };
}

void Manager::Start() {
    PrikaziNovcanik();
    UcitajStatistiku();
    Stanje.fill(iksoks::kPrazno);
    slike.Sakrij();
    brojPoteza = 0;
    pokrenut_ = true;
    // Comes after the board is cleared, because the opening move is placed at once, without the
    // delay used after a player's move.
    if (slucajno(100) < kPocinjeKompjuter) PotezKompjutera();
    Marker(0);
}

void Manager::OnEnable() {
    // Does nothing until Start has run.
    if (pokrenut_) Marker(0);
}

void Manager::OnDisable() {
    Show(WonCoins, false);
    // A move computed for a board nobody sees would finish its match unseen.
    CancelInvoke("PotezKompjutera");
    // The cancelled move would have handed the turn back, so it is done here; otherwise the board
    // would still refuse taps when shown again.
    mozeDaIgra = true;
}

void Manager::Update() {
    const std::string ime = dodir_.Poll(engine::Camera::main());
    if (!ime.empty()) Pritisnuto(ime);
}

void Manager::Zvuk(int id) const {
    if (id >= 0 && SoundController::sc) SoundController::sc->PlaySound(id);
}

void Manager::Marker(int i) const {
    // An index that matches no tab hides them all.
    for (std::size_t k = 0; k < tabovi.size(); ++k) Show(tabovi[k], int(k) == i);
}

void Manager::PodesiMarker() { Marker(0); }

void Manager::PrikaziNovcanik() const {
    const std::string s = std::to_string(ConstSet::coinsCount);
    if (ukupnoCoins) ukupnoCoins->text = s;
    if (ukupnoCoinsFront) ukupnoCoinsFront->text = s;
    if (coinsDugme) coinsDugme->setButtonSize(ConstSet::coinsCount);
}

void Manager::UcitajStatistiku() {
    // This one key stands for the whole set, since Zapamti writes all the totals together; without
    // it every count starts at zero and is written out.
    if (PlayerPrefs::HasKey("brojPobedaX")) {
        brojPobedaX = PlayerPrefs::GetInt("brojPobedaX");
        brojPobedaO = PlayerPrefs::GetInt("brojPobedaO");
        brojNereseno = PlayerPrefs::GetInt("brojNereseno");
        for (int t = 1; t <= 4; ++t) {
            brojPobedaXNivo[std::size_t(t - 1)] = PlayerPrefs::GetInt(Key("brojPobedaX", t));
            brojPobedaONivo[std::size_t(t - 1)] = PlayerPrefs::GetInt(Key("brojPobedaO", t));
            brojNeresenoNivo[std::size_t(t - 1)] = PlayerPrefs::GetInt(Key("brojNereseno", t));
        }
    } else {
        brojPobedaX = brojPobedaO = brojNereseno = 0;
        brojPobedaXNivo.fill(0);
        brojPobedaONivo.fill(0);
        brojNeresenoNivo.fill(0);
        Zapamti();
    }
    PrikaziRezultate();
}

void Manager::Zapamti() const {
    PlayerPrefs::SetInt("brojPobedaX", brojPobedaX);
    PlayerPrefs::SetInt("brojPobedaO", brojPobedaO);
    PlayerPrefs::SetInt("brojNereseno", brojNereseno);
    for (int t = 1; t <= 4; ++t) {
        PlayerPrefs::SetInt(Key("brojPobedaX", t), brojPobedaXNivo[std::size_t(t - 1)]);
        PlayerPrefs::SetInt(Key("brojPobedaO", t), brojPobedaONivo[std::size_t(t - 1)]);
        PlayerPrefs::SetInt(Key("brojNereseno", t), brojNeresenoNivo[std::size_t(t - 1)]);
    }
}

void Manager::PrikaziRezultate() const {
    const int v[3] = {brojPobedaX, brojPobedaO, brojNereseno};
    for (std::size_t i = 0; i < 3; ++i)
        if (Rezultati[i]) Rezultati[i]->text = std::to_string(v[i]);
}

// Places a mark without checking the cell; callers must make sure it is empty, and they also test
// for a win and pass the turn.
void Manager::Postavi(int polje, int znak) {
    Stanje[std::size_t(polje)] = znak;
    slike.Iscrtaj(Stanje);
    Zvuk(zvukPotez);
    ++brojPoteza;
}

void Manager::Pritisnuto(const std::string& ime) {
    if (ime.rfind("Polje", 0) == 0 && ime.size() == 6 && ime[5] >= '0' && ime[5] <= '8') {
        const int n = ime[5] - '0';
        // Ignores taps during the computer's turn, after the match has ended and on taken cells.
        if (!mozeDaIgra || Stanje[std::size_t(n)] != iksoks::kPrazno) return;
        Postavi(n, iksoks::kX);
        // The win is tested before the move count, because the ninth mark can complete a line and
        // must not be scored as a draw.
        if (slike.ProveriLiniju(Stanje, iksoks::kX)) KrajMeca(Kraj::PobedaX);
        else if (brojPoteza >= 9) KrajMeca(Kraj::Nereseno);
        else {
            // Blocks a second X during the delay; PotezKompjutera lifts the block once it has
            // moved, unless its move ends the match.
            mozeDaIgra = false;
            Invoke("PotezKompjutera", kOdlaganjeKompjutera);
        }
        return;
    }
    struct LevelButton {
        const char* ime;
        int tezina, marker;
        int Manager::*zvuk;
    };
    // A marker of -1 leaves the tabs as they are, and a null member pointer plays no sound.
    static constexpr LevelButton kNivoi[] = {{"Easy", 1, 0, &Manager::ZvukEasy},
                                             {"Medium", 2, 1, &Manager::ZvukMedium},
                                             {"Hard", 3, -1, nullptr},
                                             {"Expert", 4, 2, &Manager::ZvukHard}};
    for (const auto& b : kNivoi) {
        if (ime != b.ime) continue;
        // Tapping the level already in play keeps the current match; another level drops it
        // without counting a result.
        if (Tezina == b.tezina) return;
        if (b.zvuk) Zvuk(this->*b.zvuk);
        if (b.marker >= 0) Marker(b.marker);
        Resetuj(b.tezina);
        return;
    }
    if (ime == "DugmeOK") {
        Zvuk(DugmeZvuk);
        Show(Poruka, false);
        Show(WonCoins, false);
        if (engine().FindNeeded("Comunication", "Reklame")) engine().SendMessageTo("Comunication", "Reklame", std::string("KrajMiniIgriceIksOks"));
        Resetuj(Tezina);
        mozeDaIgra = true;
    } else if (ime == "2PL") {
        Zvuk(DugmeZvuk);
        mozeDaIgra = true;
        Show(Poruka, false);
        Show(GornjiSingle, false);
        Show(Multiplayer, true);
        Show(GornjiMulti, true);
        if (Multiplayer) {
            Multiplayer->SendMessage("Resetuj", 1);
            Multiplayer->SendMessage("UcitajStatistiku");
        }
        // Hides this board last, after the other one has been shown, reset and told to load its
        // statistics.
        gameObject().SetActive(false);
    } else if (ime == "ExitDugme") {
        Zvuk(DugmeZvuk);
        if (engine().FindNeeded("Comunication", "LogujFlurryDogadjaj"))
            engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string("KrajMiniIgriceIksOks"));
        Show(loader, true);
    }
}

void Manager::Resetuj(int tezina) {
    // A move still pending from the match being dropped belongs to that match.
    CancelInvoke("PotezKompjutera");
    Stanje.fill(iksoks::kPrazno);
    slike.Sakrij();
    // Keeps the level within 1 to 4, which the per-level arrays rely on when indexed by Tezina -
    // 1.
    Tezina = std::clamp(tezina, 1, 4);
    brojPoteza = 0;
    mozeDaIgra = true;
    // The computer opens on 30 of 100 draws, and always after its own win. The draw comes first in
    // the condition, so it is used up in both cases.
    const bool prvi = slucajno(100) < kPocinjeKompjuter || BotPobedio;
    BotPobedio = false;
    if (prvi) PotezKompjutera();
    PrikaziRezultate();
}

void Manager::PotezKompjutera() {
    const int c = iksoks::PotezKompjutera(Stanje, Tezina, slucajno);
    // With no cell to take, the turn simply goes back to the player.
    if (c < 0 || Stanje[std::size_t(c)] != iksoks::kPrazno) {
        mozeDaIgra = true;
        return;
    }
    Postavi(c, iksoks::kO);
    if (slike.ProveriLiniju(Stanje, iksoks::kO)) {
        // Remembered for the next Resetuj, which lets the winner open and then clears it.
        BotPobedio = true;
        KrajMeca(Kraj::PobedaO);
        return;
    }
    // The computer places the ninth mark when it opened the match; otherwise the player does, and
    // Pritisnuto finds the draw.
    if (brojPoteza >= 9) {
        KrajMeca(Kraj::Nereseno);
        return;
    }
    mozeDaIgra = true;
}

// Closes a match once: blocks further moves, sets the message for the outcome, raises the total
// and the level's count, then saves. The message stays up until DugmeOK is tapped, which also
// starts the next match.
void Manager::KrajMeca(Kraj k) {
    mozeDaIgra = false;
    const std::size_t nivo = std::size_t(Tezina - 1);
    switch (k) {
        case Kraj::PobedaX: {
            Show(WonCoins, true);
            Zvuk(zvukPobedioSi);
            Show(PobedioText, true);
            Show(PorukaX, true);
            Show(NereshenoText, false);
            Show(PorukaY, false);
            ++brojPobedaX;
            ++brojPobedaXNivo[nivo];
            const int nagrada = NagradaZa(Tezina);
            if (porukaCoins) porukaCoins->text = "+" + std::to_string(nagrada);
            // The wallet stops at the cap, so near it the player gains less than the amount shown:
            // 2 coins, or 5 at level 4.
            ConstSet::coinsCount = std::min(CoinsController::kMaxCoins, ConstSet::coinsCount + nagrada);
            PlayerPrefs::SetInt("coinsCount", ConstSet::coinsCount);
            PrikaziNovcanik();
            break;
        }
        case Kraj::Nereseno:
            Show(NereshenoText, true);
            Show(PobedioText, false);
            Show(PorukaX, false);
            Show(PorukaY, false);
            ++brojNereseno;
            ++brojNeresenoNivo[nivo];
            break;
        case Kraj::PobedaO:
            Zvuk(zvukIzgubioSi);
            Show(PobedioText, true);
            Show(PorukaY, true);
            Show(NereshenoText, false);
            Show(PorukaX, false);
            ++brojPobedaO;
            ++brojPobedaONivo[nivo];
            break;
    }
    PrikaziRezultate();
    Zapamti();
    // Comes after both the coins and the statistics have been set, so one save covers them.
    PlayerPrefs::Save();
    Show(Poruka, true);
    if (auto* g = engine().FindNeeded("AchievementsCounter", "PovecajIksOks"))
        if (auto* a = g->GetComponent<AchCounter>()) a->PovecajIksOks();
    // The match is finished now, whether or not the player confirms it before leaving.
    ConstSet::finishedMiniGame = true;
    ++ConstSet::miniGamesCounter;
}
