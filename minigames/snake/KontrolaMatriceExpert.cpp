/*
 * Ties a SnakeBoard to the scene: the board holds the state of the game, while this component
 * feeds it input and time and paints the result. Awake has to run before the other scene calls,
 * since it creates the board they use. Each Update handles keys, presses and releases, advances
 * the board and redraws; the board answers through callbacks for sound, countdown and death.
 * PoceoJeIgru marks the first release here, while the board's own poceoIgru gates the steering.
 */
#include "minigames/snake/KontrolaMatriceExpert.hpp"

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "minigames/snake/KomunikacijaZmija.hpp"
#include "minigames/snake/KontrolaProtokaKrozEkraneZmija.hpp"
#include "minigames/snake/SnakeControls.hpp"

using engine::Input;
using engine::KeyCode;

KontrolaMatriceExpert::KontrolaMatriceExpert() {
    Expose("Odbrojavanje", &KontrolaMatriceExpert::Odbrojavanje);
    Expose("NastaviIzPauze", &KontrolaMatriceExpert::NastaviIzPauze);
    Expose("VratiZmiju", &KontrolaMatriceExpert::VratiZmiju);
}

void KontrolaMatriceExpert::Awake() {
    board_ = std::make_unique<SnakeBoard>(sirinaMatrice, visinaMatrice, [this](int lo, int hi) {
        // Draws from lo to hi - 1, so 0 and 5 give 0 to 4. The distribution needs a lower bound
        // not above the upper one, hence plain lo for an empty range.
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(rng_);
    });
    // The size is read back from the board, so the cells built below match its grid even where it
    // differs from the size asked for.
    sirinaMatrice = board_->width();
    visinaMatrice = board_->height();
    board_->onSound = [this](int id) { engine().SendMessageTo("ZvuciSveZmija", "PustiZvuk", id); };
    board_->onDeath = [this] { Poginuo(); };
    board_->onCountdownShown = [this] {
        if (odbrojavanjeGame) odbrojavanjeGame->SetActive(true);
    };
    board_->onCountdownHidden = [this] {
        if (odbrojavanjeGame) odbrojavanjeGame->SetActive(false);
    };
    if (drzacTable) {
        // Indexed by column, then row. Without drzacTable it is not filled here.
        matricaObjekata.assign(std::size_t(sirinaMatrice), {});
        for (int i = 0; i < sirinaMatrice; ++i)
            for (int j = 0; j < visinaMatrice; ++j) {
                engine::GameObject* g =
                    engine().CreateObject("Polje " + std::to_string(i) + "," + std::to_string(j), drzacTable);
                g->transform().SetLocalPosition({kCell * float(i) + kLeft, kCell * float(j) + kBottom, 0});
                auto* sprite = g->AddComponent<engine::SpriteRenderer>();
                sprite->size = velicinaPolja;
                sprite->sortingOrder = redPolja;
                sprite->SetEnabled(false);
                auto* cell = g->AddComponent<ParceTableExpert>();
                cell->Deca = slikePolja;
                cell->bojeSve = paleta;
                cell->slika = sprite;
                matricaObjekata[std::size_t(i)].push_back(cell);
            }
    }
    if (kontrolaSpec) kontrolaSpec->SetActive(false);
    if (odbrojavanjeGame) odbrojavanjeGame->SetActive(false);
    Draw();
}

// Uses the same formula as the placement of the cells in Awake; the two must change together, or
// taps are judged from the wrong spot.
engine::Vec3 KontrolaMatriceExpert::CellCentre(int x, int y) const {
    const engine::Vec3 local{kCell * float(x) + kLeft, kCell * float(y) + kBottom, 0};
    return drzacTable ? drzacTable->transform().TransformPoint(local) : local;
}

void KontrolaMatriceExpert::Draw() {
    SnakeBoard& b = *board_;
    for (std::size_t i = 0; i < matricaObjekata.size(); ++i)
        for (std::size_t j = 0; j < matricaObjekata[i].size(); ++j) {
            ParceTableExpert* cell = matricaObjekata[i][j];
            if (!cell) continue;
            const int code = b.At(int(i), int(j));
            const int picture = SnakeBoard::PictureOf(code);
            // A negative picture number switches the cell off.
            if (picture < 0) cell->IskljuciSve();
            else cell->UkljuciDete(picture, b.ColourAt(int(i), int(j)));
        }
    if (scoreText) scoreText->text = std::to_string(b.trenutanScore);
    if (trenutanbrojCoina) trenutanbrojCoina->text = std::to_string(b.brojKoina);
    if (vremeSpec) vremeSpec->text = b.specijalkaAktivna ? SnakeBoard::CounterText(b.brojKorakaSpecijalka) : "";
    if (kontrolaSpec) {
        // The icon needs both an active special and an indicator of 0 or more; an indicator past
        // the end of specSlike leaves the former sprite.
        const bool on = b.indicator >= 0 && b.specijalkaAktivna;
        kontrolaSpec->SetActive(on);
        if (on && kontrolaSpecSlika && b.indicator < int(specSlike.size()))
            kontrolaSpecSlika->sprite = specSlike[std::size_t(b.indicator)];
    }
}

void KontrolaMatriceExpert::Odbrojavanje() { board_->Odbrojavanje(); }
void KontrolaMatriceExpert::NastaviIzPauze() { board_->NastaviIzPauze(); }
void KontrolaMatriceExpert::VratiZmiju() { board_->VratiZmiju(); }

// Stores the totals before any message goes out, then chooses the screen. hasVideo is read
// straight after the question, so the hub's answer must be there when SendMessageTo returns. The
// first death with a video on hand offers a revive; any later one goes to the end screen.
void KontrolaMatriceExpert::Poginuo() {
    KomunikacijaZmija::brojKoina = board_->brojKoina;
    KomunikacijaZmija::trenutanSkor = board_->trenutanScore;
    engine().SendMessageTo("KomunikacijaZmija", "VibrirajGameOver");
    engine().SendMessageTo("ZvuciSveZmija", "PustiZvuk", 2);
    // The offer rests on the hub's answer now, not on one left by another game.
    ConstSet::hasVideo = false;
    if (engine().FindNeeded("Comunication", "ProveriVideoReklame"))
        engine().SendMessageTo("Comunication", "ProveriVideoReklame", std::string("Snake"));
    if (!ConstSet::hasVideo || poginuoJednom) {
        engine().SendMessageTo("KontrolaProtokaKrozEkraneZmija", "UpaliKrajEkran");
    } else {
        poginuoJednom = true;
        engine().SendMessageTo("KontrolaProtokaKrozEkraneZmija", "UpaliReviveEkran");
    }
}

void KontrolaMatriceExpert::Pause() {
    board_->Pause();
    engine().SendMessageTo("KontrolaProtokaKrozEkraneZmija", "UpaliPauzaDijalog");
}

// Opens no pause before the first release, after the game's end or over an open dialog.
void KontrolaMatriceExpert::OnApplicationPause(bool paused) {
    if (paused && PoceoJeIgru && !board_->krajIgre && !KontrolaProtokaKrozEkraneZmija::DijalogPrikazan) Pause();
}

void KontrolaMatriceExpert::Skreni(SnakeBoard::Smer d) { board_->TurnNow(d); }

// Gives the name of the object hit within 30 units, or an empty string, which Update takes as a
// press on the open board.
std::string KontrolaMatriceExpert::Pick(engine::Camera* camera, engine::Vec3 screen) {
    if (!camera) return "";
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y}), hit, 30)) return "";
    engine::GameObject* g = hit.gameObject();
    return g ? g->name() : "";
}

void KontrolaMatriceExpert::Button(const std::string& name) {
    if (name == "PauzaDugme") {
        engine().SendMessageTo("ZvuciSveZmija", "PustiZvuk", 1);
        Pause();
        return;
    }
    if (const auto d = SnakeControls::FromButton(name, board_->prethodniSmerKretanja)) {
        Skreni(*d);
        engine().SendMessageTo("KomunikacijaZmija", "Vibriraj");
    }
}

void KontrolaMatriceExpert::Update() {
    SnakeBoard& b = *board_;
    const bool dialog = KontrolaProtokaKrozEkraneZmija::DijalogPrikazan;
    // Returning here skips Advance, so the board gets no time in the frame that opens the pause.
    if ((Input::GetKeyUp(KeyCode::Escape) || Input::GetKeyUp(KeyCode::Backspace)) && !b.krajIgre && !dialog) {
        Pause();
        return;
    }
    if (b.poceoIgru && !dialog && !b.krajIgre) {
        if (const auto d = SnakeControls::FromArrows(Input::GetKey(KeyCode::RightArrow), Input::GetKey(KeyCode::DownArrow),
                                                     Input::GetKey(KeyCode::LeftArrow), Input::GetKey(KeyCode::UpArrow),
                                                     b.prethodniSmerKretanja))
            Skreni(*d);
    }
    if (Input::GetMouseButtonDown(0) && !b.krajIgre && PoceoJeIgru && !dialog) {
        const engine::Vec3 at = Input::mousePosition();
        rez2dKamera = Pick(HudCamera, at);
        // A press that hits no HUD object can steer: with svajpObjekat active it only starts a
        // swipe, judged on release; otherwise, with randomObjekat active, it turns the snake at
        // once. A hit is treated as a button.
        if (rez2dKamera.empty() && svajpObjekat && svajpObjekat->activeInHierarchy()) {
            pocetnaPozicijaMis = at;
            poceoSvajp = true;
        } else if (rez2dKamera.empty() && randomObjekat && randomObjekat->activeInHierarchy()) {
            pocetnaPozicijaMis = at;
            if (HudCamera) {
                // The tap is judged against the centre of the head's own cell.
                const engine::Vec3 w = HudCamera->ScreenToWorldPoint(at);
                const engine::Vec3 head = CellCentre(b.pozicijaGlaveX, b.pozicijaGlaveY);
                Skreni(SnakeControls::FromTap(w.x, w.y, head.x, head.y, b.smerKretanja));
            }
        } else if (b.poceoIgru) {
            Button(rez2dKamera);
        }
    }
    if (Input::GetMouseButtonUp(0) && !b.krajIgre) {
        // The first release starts the countdown; one that comes before the board has started
        // drops a swipe already begun.
        if (!PoceoJeIgru && !dialog) {
            PoceoJeIgru = true;
            if (objasnjenjePocetak) objasnjenjePocetak->SetActive(false);
            if (gameplayPocetak) gameplayPocetak->SetActive(true);
            Odbrojavanje();
        } else if (!b.poceoIgru) {
            poceoSvajp = false;
        } else if (poceoSvajp) {
            poceoSvajp = false;
            const engine::Vec3 at = Input::mousePosition();
            // A press at (100, 200) released at (180, 210) passes on (80, 10), in screen units.
            b.smerKretanja = SnakeControls::FromSwipe(at.x - pocetnaPozicijaMis.x, at.y - pocetnaPozicijaMis.y,
                                                      b.prethodniSmerKretanja);
        }
    }
    // Input comes first and Draw last, so a turn is in place before the board advances and the
    // screen shows the board as it then stands.
    b.Advance(engine::Time::deltaTime());
    Draw();
}
