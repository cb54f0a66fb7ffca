/*
 * Plays noughts and crosses for two people on one device. Update polls for the name of the touched
 * object and hands it to Pritisnuto, which either makes a move or acts on a button. A finished
 * match goes to KrajMeca, which counts and stores the result and schedules NovaPartija by name.
 * Until that runs, cekaNovu_ keeps the cells closed. Igrac1 is drawn once in Start and carried
 * from match to match, so clearing the board does not touch it.
 */
#include "minigames/tictactoe/Manager2P.hpp"

#include <algorithm>
#include <random>

#include "core/AchCounter.hpp"
#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"

using engine::PlayerPrefs;

namespace {
// A null reference is skipped, so callers can pass scene links that were not set.
void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

Manager2P::Manager2P() {
    Expose("Resetuj", &Manager2P::Resetuj);
    Expose("UcitajStatistiku", &Manager2P::UcitajStatistiku);
    Expose("NovaPartija", &Manager2P::NovaPartija);
    // The generator sits behind a shared_ptr so that copies of this function draw from one
    // sequence instead of each repeating it. Results run from 0 to n - 1, and an n of 0 or less
    // gives 0.
    slucajno = [rng = std::make_shared<std::mt19937>(std::random_device{}())](int n) {
        return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(*rng);
    };
}

void Manager2P::Start() {
    UcitajStatistiku();
    Igrac1 = slucajno(100) <= 49;
    Stanje.fill(iksoks::kPrazno);
    slike.Sakrij();
    brojPoteza = 0;
    Potez();
}

void Manager2P::Update() {
    const std::string ime = dodir_.Poll(engine::Camera::main());
    if (!ime.empty()) Pritisnuto(ime);
}

void Manager2P::Zvuk(int id) const {
    if (id >= 0 && SoundController::sc) SoundController::sc->PlaySound(id);
}

void Manager2P::Potez() const {
    Show(TurnZnakX, Igrac1);
    Show(TurnZnakY, !Igrac1);
}

void Manager2P::UcitajStatistiku() {
    // The X key stands for all three: KrajMeca writes them together, so they exist or are missing
    // as a set.
    if (!PlayerPrefs::HasKey("brojPobedaXMulti")) {
        PlayerPrefs::SetInt("brojPobedaXMulti", 0);
        PlayerPrefs::SetInt("brojPobedaOMulti", 0);
        PlayerPrefs::SetInt("brojNeresenoMulti", 0);
    }
    brojPobedaX = PlayerPrefs::GetInt("brojPobedaXMulti");
    brojPobedaO = PlayerPrefs::GetInt("brojPobedaOMulti");
    brojNereseno = PlayerPrefs::GetInt("brojNeresenoMulti");
    const int v[3] = {brojPobedaX, brojPobedaO, brojNereseno};
    for (std::size_t i = 0; i < 3; ++i)
        if (Rezultati[i]) Rezultati[i]->text = std::to_string(v[i]);
}

void Manager2P::Resetuj(int) {
    // A delayed NovaPartija may still be waiting from the last result. Left in place, it would
    // clear the new match after its first moves.
    CancelInvoke("NovaPartija");
    cekaNovu_ = false;
    Show(Poruka, false);
    NovaPartija();
}

void Manager2P::NovaPartija() {
    cekaNovu_ = false;
    Show(Poruka, false);
    Stanje.fill(iksoks::kPrazno);
    slike.Sakrij();
    brojPoteza = 0;
    Potez();
}

void Manager2P::Pritisnuto(const std::string& ime) {
    // Only "Polje0" to "Polje8" pass. "Polje4" gives cell 4, while "Polje12" has seven characters
    // and is not a cell.
    if (ime.rfind("Polje", 0) == 0 && ime.size() == 6 && ime[5] >= '0' && ime[5] <= '8') {
        const int n = ime[5] - '0';
        // Leaving before Igrac1 flips means a touch on a taken cell does not cost the player the
        // turn.
        if (cekaNovu_ || Stanje[std::size_t(n)] != iksoks::kPrazno) return;
        Stanje[std::size_t(n)] = Igrac1 ? iksoks::kX : iksoks::kO;
        // Flipped even by the move that ends the match, which is what gives the other player the
        // next opening.
        Igrac1 = !Igrac1;
        slike.Iscrtaj(Stanje);
        Potez();
        Zvuk(zvukPotez);
        ++brojPoteza;
        // Lines are checked before the move count, so a ninth move that completes a line is a win
        // and not a draw.
        if (slike.ProveriLiniju(Stanje, iksoks::kX)) {
            Zvuk(zvukPobeda);
            KrajMeca(iksoks::kX);
        } else if (slike.ProveriLiniju(Stanje, iksoks::kO)) {
            Zvuk(zvukPobeda);
            KrajMeca(iksoks::kO);
        } else if (brojPoteza >= 9) {
            KrajMeca(iksoks::kPrazno);
        }
        return;
    }
    if (ime == "1PL") {
        Zvuk(DugmeZvuk);
        Show(Poruka, false);
        Show(GornjiMulti, false);
        Show(Singleplayer, true);
        Show(SingleGornji, true);
        if (Singleplayer) {
            Singleplayer->SendMessage("Resetuj", 1);
            Singleplayer->SendMessage("UcitajStatistiku");
        }
        CancelInvoke("NovaPartija");
        cekaNovu_ = false;
        gameObject().SetActive(false);
    } else if (ime == "ExitDugme") {
        Zvuk(DugmeZvuk);
        if (engine().FindNeeded("Comunication", "LogujFlurryDogadjaj"))
            engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string("KrajMiniIgriceIksOks"));
        Show(loader, true);
    }
}

void Manager2P::KrajMeca(int pobednik) {
    // Set first, so cells stay closed until NovaPartija or Resetuj clears it. The new totals are
    // then shown and saved at once: with 3 wins stored, a win for X writes 4 to the first label
    // and to its key.
    cekaNovu_ = true;
    Show(PobedioText, pobednik != iksoks::kPrazno);
    Show(PorukaX, pobednik == iksoks::kX);
    Show(PorukaY, pobednik == iksoks::kO);
    Show(NereshenoText, pobednik == iksoks::kPrazno);
    if (pobednik == iksoks::kX) ++brojPobedaX;
    else if (pobednik == iksoks::kO) ++brojPobedaO;
    else ++brojNereseno;
    const int v[3] = {brojPobedaX, brojPobedaO, brojNereseno};
    for (std::size_t i = 0; i < 3; ++i)
        if (Rezultati[i]) Rezultati[i]->text = std::to_string(v[i]);
    PlayerPrefs::SetInt("brojPobedaXMulti", brojPobedaX);
    PlayerPrefs::SetInt("brojPobedaOMulti", brojPobedaO);
    PlayerPrefs::SetInt("brojNeresenoMulti", brojNereseno);
    PlayerPrefs::Save();
    Show(Poruka, true);
    if (auto* g = engine().FindNeeded("AchievementsCounter", "PovecajIksOks"))
        if (auto* a = g->GetComponent<AchCounter>()) a->PovecajIksOks();
    // Counted at the end of the match, so leaving during the 2 s still counts it.
    ConstSet::finishedMiniGame = true;
    ++ConstSet::miniGamesCounter;
    Invoke("NovaPartija", kPrikazRezultata);
}
