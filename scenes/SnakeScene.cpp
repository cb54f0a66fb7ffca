// Scene 7, snake: the board with its HUD and controls, the revive offer, the
// game-over screen and the pause dialog.
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "minigames/frame/KrajIgrice.hpp"
#include "minigames/snake/KomunikacijaZmija.hpp"
#include "minigames/snake/KontrolaMatriceExpert.hpp"
#include "minigames/snake/KontrolaProtokaKrozEkraneZmija.hpp"
#include "minigames/snake/PauzaEkran.hpp"
#include "minigames/snake/ReviveEkranZmija.hpp"
#include "minigames/snake/ZvuciSveZmija.hpp"
#include "minigames/snake/xmlSnake.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/SceneParts.hpp"

#include "ui/FitText.hpp"
namespace scenes {
namespace {

using namespace engine;
using namespace parts;

// Builds the snake scene and connects its parts by pointer, with the board component and the
// screen flow as the two centres. The board receives the HUD labels, the hint, the countdown and
// the input objects; the flow receives the board, the screens, the control layouts and the result
// labels. Objects are therefore made first and linked afterwards, and the order of several lists
// carries meaning because entries are picked by position. The three overlay panels come from one
// helper that starts them hidden.
constexpr Vec2 kScreen{5.4f, 9.6f};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBrown{0.29f, 0.18f, 0.16f, 1};

// Buttons here are square and take their art from the "Snake/" folder, because the prefix is added
// inside; pass "button_up", not a full path. Art from another folder, such as the coin icon, has
// to go through Sprite directly.
GameObject* Button(Engine& e, const std::string& name, const std::string& art, Vec3 at, float size, GameObject* parent,
                   int order) {
    GameObject* b = Object(e, name, at, parent);
    Sprite(b, "Snake/" + art, {size, size}, kWhite, order);
    Hit(b, {size, size});
    b->AddComponent<Animator>();
    return b;
}

// The default "0" suits counters. Labels that wait for a translated text pass "" instead, or a
// stray zero would show until the text arrives.
TextMesh* Label(Engine& e, const std::string& name, Vec3 at, GameObject* parent, int size, int order,
               const std::string& text = "0") {
    TextMesh* t = Text(Object(e, name, at, parent), text, size, kBrown, order);
    t->anchor = TextAnchor::MiddleCenter;
    return t;
}

AudioSource* Sound(GameObject* bank, const char* clip) {
    auto* s = bank->AddComponent<AudioSource>();
    s->clip = Resources::LoadClip(std::string("Sounds/") + clip);
    return s;
}

// Returns the screen's root and hands back the panel through inner. Children placed in inner are
// measured from the panel, which sits 0.4 above the screen's centre: a title at y 1.3 ends up at
// 1.7. The backdrop uses order and the panel order + 1, so contents need order + 2 or more; with
// 50, the callers use 52 and 53.
GameObject* Panel(Engine& e, const std::string& name, GameObject*& inner, Vec2 size, int order) {
    GameObject* screen = Object(e, name, {0, 0, -3});
    GameObject* dim = Object(e, "Zatamni", {0, 0, 0.2f}, screen);
    Sprite(dim, "Snake/dim", kScreen, kWhite, order);
    // The dim backdrop takes the taps that would otherwise reach the board.
    Hit(dim, kScreen);
    // Shown only when the flow asks for it.
    screen->SetActive(false);
    inner = Object(e, "Ploca", {0, 0.4f, 0.1f}, screen);
    Sprite(inner, "Snake/panel", size, kWhite, order + 1);
    return screen;
}

}  // namespace

void BuildSnakeScene(Engine& e) {
    Camera* cam = MainCamera(e, {0.97f, 0.91f, 0.78f, 1});

    Sprite(Object(e, "Pozadina", {0, 0, 2}), "Snake/backdrop", kScreen, kWhite, 0);
    GameObject* theme = Object(e, "Tema", {0, 0, 1});
    // With the cell size of 0.2445 set on the board below, this picture is about 21.2 cells wide
    // and 16.2 high. Picture, position and cell size have to be changed together, or the snake
    // will drift off the drawn squares.
    Sprite(Object(e, "Tabla", {0.0045f, 0.922f, 0}, theme), "Snake/board", {5.19f, 3.97f}, kWhite, 2);

    GameObject* bankObj = Object(e, "ZvuciSveZmija", {});
    auto* bank = bankObj->AddComponent<ZvuciSveZmija>();
    // Slot 0 is deliberately empty, so real sounds start at 1 and code that walks the list must
    // skip the null. Slot 1, the click, is used again by the game-over screen.
    bank->zvuciSvi = {nullptr,
                      Sound(bankObj, "s00_click"),
                      Sound(bankObj, "s45_aww"),
                      Sound(bankObj, "s34_grow"),
                      Sound(bankObj, "s46_sparkle"),
                      Sound(bankObj, "s02_munch")};
    Object(e, "KomunikacijaZmija", {})->AddComponent<KomunikacijaZmija>();
    // The music has its own object apart from the bank, so the flow can be handed it without
    // touching the other sounds.
    GameObject* music = Object(e, "Muzika", {});
    Sound(music, "s60_brush_music_loop")->loop = true;

    // The HUD: points, coins, the special's indicator and the pause button.
    GameObject* hud = Object(e, "ceoHUD", {0, 0, -1});
    Sprite(Object(e, "HudTraka", {0, 4.2f, 0.1f}, hud), "Snake/hud_bar", {5.2f, 0.9f}, kWhite, 20);
    Sprite(Object(e, "ScoreIkona", {-2.2f, 4.2f, 0}, hud), "Snake/score", {0.55f, 0.55f}, kWhite, 21);
    TextMesh* score = Label(e, "Score", {-1.5f, 4.2f, 0}, hud, 34, 22);
    Sprite(Object(e, "CoinIkona", {-0.6f, 4.2f, 0}, hud), "Ui/icon_coin", {0.5f, 0.5f}, kWhite, 21);
    TextMesh* coins = Label(e, "Coini", {0.0f, 4.2f, 0}, hud, 34, 22);
    // Picture and step counter form one group: the label is a child 0.5 to the right, so hiding or
    // moving this object affects both.
    GameObject* spec = Object(e, "Specijalka", {1.05f, 4.2f, 0}, hud);
    auto* specArt = Sprite(spec, "Snake/special_fast", {0.5f, 0.5f}, kWhite, 21);
    TextMesh* specSteps = Label(e, "KoraciSpecijalke", {0.5f, 0, 0}, spec, 28, 22);
    GameObject* controls = Object(e, "KontroleSve", {0, 0, -1});
    // Layout 0: the four arrows and swipes over the board; layout 1: taps beside the head.
    GameObject* layout0 = Object(e, "KontroleDugmici", {}, controls);
    // Belongs to the HUD and not to a control layout, so the pause button stays available
    // whichever layout is in use.
    Button(e, "PauzaDugme", "button_pause", {2.1f, 4.2f, -0.1f}, 0.7f, hud, 23);
    // The arrows form a diamond around y -3.05. The board picture ends at about -1.06 and this
    // button's top edge is at -1.375, while the lowest arrow ends at -4.725, just inside the
    // screen's edge at -4.8. There is little room to enlarge them.
    Button(e, "Gore", "button_up", {0, -1.95f, 0}, 1.15f, layout0, 21);
    Button(e, "Levo", "button_left", {-1.3f, -3.05f, 0}, 1.15f, layout0, 21);
    Button(e, "Desno", "button_right", {1.3f, -3.05f, 0}, 1.15f, layout0, 21);
    Button(e, "Dole", "button_down", {0, -4.15f, 0}, 1.15f, layout0, 21);
    // Has no picture or tap area of its own. As a child of layout 0 it is switched together with
    // the arrows, just as "RandomTap" goes with layout 1; the board gets pointers to both.
    GameObject* swipe = Object(e, "Svajp", {}, layout0);
    GameObject* layout1 = Object(e, "KontroleTap", {}, controls);
    GameObject* tap = Object(e, "RandomTap", {}, layout1);

    // The start hint and the countdown.
    GameObject* hint = Object(e, "ObjasnjenjePocetak", {0, 0.0f, -1.5f});
    Sprite(Object(e, "Glava", {-0.4f, 0.3f, 0}, hint), "Snake/head_right", {0.7f, 0.7f}, kWhite, 30);
    Sprite(Object(e, "Strelica", {0.4f, 0.3f, 0}, hint), "Snake/button_right", {0.55f, 0.55f}, kWhite, 30);
    TextMesh* hintText = Label(e, "TapTekst", {0, -0.4f, 0}, hint, 32, 31, "");
    // An empty object that starts switched off. The board holds the pointer to it.
    GameObject* play = Object(e, "GameplayPocetak", {}, hud);
    play->SetActive(false);
    // Placed at y 0.92 to sit over the middle of the board picture, and drawn at 40 so that it
    // covers the hint's 30 and 31.
    GameObject* countdown = Object(e, "OdbrojavanjeGame", {0, 0.92f, -1.2f});
    Sprite(countdown, "Snake/countdown", {1.3f, 1.3f}, kWhite, 40);
    countdown->AddComponent<Animator>();

    // The board.
    GameObject* boardObj = Object(e, "KontrolaMatrice", {});
    GameObject* holder = Object(e, "DrzacTable", {0, 0, 0.5f});
    auto* board = boardObj->AddComponent<KontrolaMatriceExpert>();
    board->HudCamera = cam;
    board->drzacTable = holder;
    // Pictures are identified by position: 0-3 body, 4-7 corners, 8-11 full body, 12-15 full
    // corners, 16-19 head, 20-23 open head, 24-27 tail, 28 food and 29-33 the specials. Heads and
    // tails run right, left, up, down. Inserting or sorting entries would show the wrong piece.
    board->slikePolja = {"Snake/body_0", "Snake/body_1", "Snake/body_2", "Snake/body_3",
                         "Snake/corner_0", "Snake/corner_1", "Snake/corner_2", "Snake/corner_3",
                         "Snake/full_0", "Snake/full_1", "Snake/full_2", "Snake/full_3",
                         "Snake/full_corner_0", "Snake/full_corner_1", "Snake/full_corner_2", "Snake/full_corner_3",
                         "Snake/head_right", "Snake/head_left", "Snake/head_up", "Snake/head_down",
                         "Snake/head_open_right", "Snake/head_open_left", "Snake/head_open_up", "Snake/head_open_down",
                         "Snake/tail_right", "Snake/tail_left", "Snake/tail_up", "Snake/tail_down",
                         "Snake/food", "Snake/special_fast", "Snake/special_slow", "Snake/special_grow",
                         "Snake/special_random", "Snake/special_shrink"};
    // Ten tints followed by white. White leaves a picture's own colours unchanged, so its place at
    // the end matters to code that counts on it.
    board->paleta = {{0.96f, 0.62f, 0.30f, 1}, {0.88f, 0.45f, 0.35f, 1}, {0.96f, 0.77f, 0.27f, 1},
                     {0.53f, 0.75f, 0.42f, 1}, {0.50f, 0.70f, 0.84f, 1}, {0.77f, 0.56f, 0.82f, 1},
                     {0.93f, 0.55f, 0.62f, 1}, {0.60f, 0.80f, 0.72f, 1}, {0.85f, 0.66f, 0.45f, 1},
                     {0.98f, 0.68f, 0.52f, 1}, kWhite};
    board->velicinaPolja = {0.2445f, 0.2445f};
    board->kontrolaSpec = spec;
    board->kontrolaSpecSlika = specArt;
    // Same order as the last five entries of slikePolja, so special i here is picture 29 + i
    // there. The HUD picture starts out with entry 0.
    board->specSlike = {"Snake/special_fast", "Snake/special_slow", "Snake/special_grow", "Snake/special_random",
                        "Snake/special_shrink"};
    board->vremeSpec = specSteps;
    board->scoreText = score;
    board->trenutanbrojCoina = coins;
    board->odbrojavanjeGame = countdown;
    board->objasnjenjePocetak = hint;
    board->gameplayPocetak = play;
    board->svajpObjekat = swipe;
    board->randomObjekat = tap;

    HouseRefs refs;
    // Must run before the end and pause screens are set up, because both copy refs.loader.
    BuildHouseLoader(e, refs);

    // Slot 0: the revive offer.
    GameObject* inner = nullptr;
    GameObject* revive = Panel(e, "ReviveEkran", inner, {3.6f, 3.6f}, 50);
    TextMesh* reviveTitle = Label(e, "ReviveNaslov", {0, 1.3f, -0.05f}, inner, 36, 53, "");
    Sprite(Object(e, "Srce", {0, 0.55f, 0}, inner), "Snake/heart", {0.75f, 0.75f}, kWhite, 52);
    TextMesh* reviveLine = Label(e, "ReviveTekst", {0, -0.25f, -0.05f}, inner, 24, 53, "");
    // Between the heart and the answers, in however many lines the language takes.
    auto* fitLine = reviveLine->gameObject().AddComponent<FitText>();
    // The panel is 3.6 wide, which leaves 0.2 on each side. The height of 0.75 around y -0.25
    // covers 0.125 down to -0.625, between the heart's lower edge at 0.175 and the top of the
    // answer buttons at -0.775.
    fitLine->maxWidth = 3.2f;
    fitLine->maxHeight = 0.75f;
    Button(e, "YesDugme", "button_video", {-0.8f, -1.2f, -0.05f}, 0.85f, inner, 53);
    Button(e, "NoDugme", "button_no", {0.8f, -1.2f, -0.05f}, 0.85f, inner, 53);
    auto* reviveScreen = revive->AddComponent<ReviveEkranZmija>();
    reviveScreen->HudCamera = cam;
    reviveScreen->ceoHUD = hud;

    // Slot 1: game over.
    GameObject* end = Panel(e, "KrajEkran", inner, {4.0f, 5.0f}, 50);
    TextMesh* endTitle = Label(e, "KrajNaslov", {0, 1.95f, -0.05f}, inner, 38, 53, "");
    Sprite(Object(e, "ScoreIkona", {-0.9f, 1.2f, 0}, inner), "Snake/score", {0.6f, 0.6f}, kWhite, 52);
    // Keeps the default "0", like the coins and best labels below. All three are handed to the
    // flow and not to this screen's own component.
    TextMesh* endScore = Label(e, "BrojPoena", {0.4f, 1.2f, -0.05f}, inner, 40, 53);
    Sprite(Object(e, "CoinIkona", {-0.9f, 0.4f, 0}, inner), "Ui/icon_coin", {0.55f, 0.55f}, kWhite, 52);
    TextMesh* endCoins = Label(e, "BrojCoina", {0.4f, 0.4f, -0.05f}, inner, 40, 53);
    Sprite(Object(e, "BestIkona", {-0.9f, -0.4f, 0}, inner), "Snake/best", {0.6f, 0.6f}, kWhite, 52);
    TextMesh* endBest = Label(e, "Highscore", {0.4f, -0.4f, -0.05f}, inner, 40, 53);
    Button(e, "RestartDugme", "button_restart", {-1.1f, -1.6f, -0.05f}, 0.9f, inner, 53);
    Button(e, "LeaderboardDugme", "button_leaderboard", {0, -1.6f, -0.05f}, 0.9f, inner, 53);
    Button(e, "QuitDugme", "button_quit", {1.1f, -1.6f, -0.05f}, 0.9f, inner, 53);
    auto* endScreen = end->AddComponent<KrajIgrice>();
    endScreen->KojaIgrica = 3;
    endScreen->reklameParametar = "Snake";
    // Reuses the bank's source instead of adding another, so the bank's list has to be filled
    // before this line.
    endScreen->KlikZvuk = bank->zvuciSvi[1];
    endScreen->loader = refs.loader;

    // The flow and its dialog.
    GameObject* flowObj = Object(e, "KontrolaProtokaKrozEkraneZmija", {});
    GameObject* pause = Panel(e, "PauzaDijalog", inner, {3.6f, 3.4f}, 50);
    TextMesh* pauseTitle = Label(e, "PauzaNaslov", {0, 1.2f, -0.05f}, inner, 38, 53, "");
    Button(e, "ResumeDugme1", "button_resume", {0, 0.3f, -0.05f}, 1.1f, inner, 53);
    // The game-over panel has buttons with the same names, "RestartDugme" and "QuitDugme", so a
    // name alone does not identify one; the parent screen does.
    Button(e, "RestartDugme", "button_restart", {-0.9f, -0.9f, -0.05f}, 0.9f, inner, 53);
    Button(e, "QuitDugme", "button_quit", {0.9f, -0.9f, -0.05f}, 0.9f, inner, 53);
    auto* pauseScreen = pause->AddComponent<PauzaEkran>();
    pauseScreen->HudCamera = cam;
    pauseScreen->kontrolaExpert = board;
    pauseScreen->ceoHUD = hud;
    pauseScreen->loader = refs.loader;
    pauseScreen->flow = flowObj;

    auto* flow = flowObj->AddComponent<KontrolaProtokaKrozEkraneZmija>();
    // Positions are the slot numbers: 0 is the revive offer and 1 is game over. The control
    // layouts two lines down follow the same rule, with layout0 at 0 and layout1 at 1.
    flow->ekrani = {revive, end};
    flow->dijalozi = {pause};
    flow->tipoviKontrola = {layout0, layout1};
    flow->teme = {theme};
    flow->kontrolaExpert = board;
    flow->kontroleSve = controls;
    flow->ceoHUD = hud;
    flow->Muzika = music;
    flow->brojOsvojenihCoina = endCoins;
    flow->brojOsvojenihPoena = endScore;
    flow->highscorePoena = endBest;

    auto* texts = flowObj->AddComponent<xmlSnake>();
    // These are exactly the five labels created with an empty text. Their order differs from the
    // order of creation, so a new label belongs where its text is expected, not where it was
    // built.
    texts->Tekstovi = {hintText, endTitle, pauseTitle, reviveTitle, reviveLine};
}

}  // namespace scenes
