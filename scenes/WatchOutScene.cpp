// Scene 8, watch-out: two runners meet from the edges; tap a half to jump.
#include <string>

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "minigames/frame/KrajIgrice.hpp"
#include "minigames/frame/MiniGameTexts.hpp"
#include "minigames/frame/PauseScript.hpp"
#include "minigames/watchout/KontrolaWatchOut.hpp"
#include "scenes/MiniGameScreens.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/SceneParts.hpp"

namespace scenes {

using namespace engine;
using namespace parts;
using namespace minigame;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kGround = -1.6f;  // the runners' feet
}  // namespace

// Everything is built and linked here before play starts. The backdrop, runners, coin and screens
// are made first and handed to the controller, whose object is switched off; the hints at the end
// get that object as Kontrola, so they can switch it on.
void BuildWatchOutScene(Engine& e) {
    MainCamera(e, {1.0f, 0.93f, 0.8f, 1});
    // The backdrop is white art tinted by the colour steps.
    SpriteRenderer* backdrop = Sprite(Object(e, "Belo", {0, 0, 5}), "WatchOut/backdrop", {5.6f, 9.8f}, kWhite, 0);
    Sprite(Object(e, "Staza", {0, kGround - 1.7f, 4}), "WatchOut/ground", {5.6f, 3.2f}, kWhite, 1);

    // Comes before the screens, because the end and pause screens need its loader, click sound and
    // texts, and the game's own sounds go on its bank object.
    const Basics basics = BuildBasics(e, {11, 9, 10, 13});
    GameObject* bankObj = basics.bank;
    AudioSource* click = basics.click;
    MiniGameTexts* texts = basics.texts;

    Hud hud = BuildHud(e);
    EndScreen end = BuildEnd(e, 4, "WatchOut", basics.loader, click, texts);

    // The controller's object stays hidden until the hints are through.
    GameObject* controlObj = Object(e, "Kontrola", {});
    controlObj->SetActive(false);
    auto* game = controlObj->AddComponent<KontrolaWatchOut>();
    game->Belo = backdrop;
    // The first entry repeats the colour given to MainCamera, so change the two together. The list
    // must not be empty, since entry 0 is read just below.
    game->Boje = {{1.0f, 0.93f, 0.8f, 1}, {0.86f, 0.94f, 0.78f, 1}, {0.82f, 0.9f, 0.97f, 1},
                  {0.98f, 0.84f, 0.86f, 1}, {0.93f, 0.86f, 0.97f, 1}, {1.0f, 0.88f, 0.7f, 1}};
    backdrop->color = game->Boje[0];  // already while the hints show
    // Each runner's parent sits so that its figures start just off the screen's edge.
    GameObject* leftHolder = Object(e, "LevoHolder", {9.3f, kGround, 0});
    GameObject* rightHolder = Object(e, "DesnoHolder", {10.7f, kGround, 0});
    // The holder's 9.3 and this -10 put Levo at x -0.7. Its figures, another -2.55 along, start at
    // x -3.25, so the big one, 1.0 wide, ends at -2.75. Desno mirrors this: 10.7 - 10 + 2.55 =
    // 3.25.
    game->Levo = Object(e, "Levo", {-10, 1.01f, 0}, leftHolder);
    game->Desno = Object(e, "Desno", {-10, 1.01f, 0}, rightHolder);
    const char* art[4] = {"WatchOut/runner_big_left", "WatchOut/runner_small_left", "WatchOut/runner_big_right",
                          "WatchOut/runner_small_right"};
    // Art, names and Delovi share one index: 0 and 1 are the left runner's big and small figures,
    // 2 and 3 the right one's. An even index means big, and an index below 2 means left.
    const char* names[4] = {"LevoVeliki", "LevoMali", "DesnoVeliki", "DesnoMali"};
    for (int i = 0; i < 4; ++i) {
        const bool big = i % 2 == 0;
        const Vec2 size = big ? Vec2{1.0f, 1.4f} : Vec2{0.6f, 0.84f};
        GameObject* parent = i < 2 ? game->Levo : game->Desno;
        // The 1.01 taken off here cancels the 1.01 of the parent, so both sizes stand with their
        // feet on kGround. The big figure's centre comes to -1.6 + 0.7 = -0.9, the small one's to
        // -1.6 + 0.42 = -1.18.
        GameObject* fig = Object(e, names[i], {i < 2 ? -2.55f : 2.55f, size.y / 2 - 1.01f, 0}, parent);
        Sprite(fig, art[i], size, kWhite, big ? 6 : 7);
        fig->AddComponent<Animator>();
        game->Delovi[i] = fig;
    }
    GameObject* coin = Object(e, "Novcic", {0, 1.6f, -0.5f});
    Sprite(coin, "MiniGames/coin", {0.7f, 0.7f}, kWhite, 30);
    coin->AddComponent<Animator>();
    // The coin is no child of Kontrola, so hiding the controller does not hide it; it has to be
    // switched off itself. The same goes for the burst.
    coin->SetActive(false);
    game->novcic = coin;
    GameObject* burst = Object(e, "Efekat", {0, 0, -0.5f});
    Sprite(burst, "WatchOut/burst", {1.1f, 1.1f}, kWhite, 31);
    burst->SetActive(false);
    game->efekat = burst;
    // Score and coins each have two labels: these in the HUD for the running game, and those of
    // the end screen below.
    game->Brojka = hud.score;
    game->BrojkaCoins = hud.coins;
    game->ScoreText = end.score;
    game->BrojkaCoinsFinal = end.coins;
    game->HighscoreText = end.best;
    game->Jump = Sound(bankObj, "s27_boing_big");
    game->NovcicSound = Sound(bankObj, "s30_reward");
    game->GameOver = Sound(bankObj, "s45_aww");
    game->dugme = click;
    game->HUD = hud.root;
    game->KrajEkran = end.root;
    game->PauzaEkran = BuildPause(e, hud.root, basics.loader, click, 5, texts);

    // The hints: the middle, then each half, then a tap to play.
    GameObject* tut = Object(e, "Objasnjenje", {0, 0, -2});
    auto* hints = tut->AddComponent<ObjasnjenjeWatch>();
    hints->Kontrola = controlObj;
    hints->Sredina = Object(e, "Sredina", {0, 0, 0}, tut);
    // Labels start empty. Each one pushed to Tekstovi needs its text number pushed to
    // brojkeZaTekstove right after it, because the two lists are matched by position.
    texts->Tekstovi.push_back(Label(e, "SredinaTekst", "", {0, 2.2f, 0}, hints->Sredina, 40, 40));
    texts->brojkeZaTekstove.push_back(4);
    Sprite(Object(e, "Ruka", {0, 0.6f, 0}, hints->Sredina), "MiniGames/hand", {0.8f, 1.0f}, kWhite, 40);
    // The right half's hint is 2.6 wide around x 1.35, so it covers 0.05 to 2.65 and stops short
    // of the middle.
    hints->Desno = Object(e, "DesnoPola", {1.35f, 0, 0}, tut);
    Sprite(Object(e, "Pola", {0, 0.5f, 0.1f}, hints->Desno), "WatchOut/hint_half", {2.6f, 6.6f}, kWhite, 38);
    Sprite(Object(e, "Ruka", {0, 0.6f, 0}, hints->Desno), "MiniGames/hand", {0.8f, 1.0f}, kWhite, 40);
    // The -1.35 undoes the parent's offset, which keeps the sentence in the middle of the screen
    // while the hand and the lit half sit to the side.
    texts->Tekstovi.push_back(Label(e, "DesnoTekst", "", {-1.35f, 2.2f, 0}, hints->Desno, 26, 40));
    texts->brojkeZaTekstove.push_back(5);
    hints->Desno->SetActive(false);
    hints->Levo = Object(e, "LevoPola", {-1.35f, 0, 0}, tut);
    Sprite(Object(e, "Pola", {0, 0.5f, 0.1f}, hints->Levo), "WatchOut/hint_half", {2.6f, 6.6f}, kWhite, 38);
    Sprite(Object(e, "Ruka", {0, 0.6f, 0}, hints->Levo), "MiniGames/hand", {0.8f, 1.0f}, kWhite, 40);
    texts->Tekstovi.push_back(Label(e, "LevoTekst", "", {1.35f, 2.2f, 0}, hints->Levo, 26, 40));
    texts->brojkeZaTekstove.push_back(6);
    // Of the four hint steps only Sredina is left on, so it is the one seen first.
    hints->Levo->SetActive(false);
    hints->Tap = Object(e, "Tap", {0, 0, 0}, tut);
    texts->Tekstovi.push_back(Label(e, "TapTekst", "", {0, 1.2f, 0}, hints->Tap, 40, 40));
    texts->brojkeZaTekstove.push_back(3);
    Sprite(Object(e, "Ruka", {0, 0.0f, 0}, hints->Tap), "MiniGames/hand", {0.8f, 1.0f}, kWhite, 40);
    hints->Tap->SetActive(false);
}

}  // namespace scenes
