// Scene 4, flappy: the flyer flaps through a ring of ten posts.
#include <string>

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "minigames/flappy/Kontrola.hpp"
#include "minigames/frame/KrajIgrice.hpp"
#include "minigames/frame/MiniGameTexts.hpp"
#include "minigames/frame/PauseScript.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "scenes/MiniGameScreens.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/SceneParts.hpp"

namespace scenes {

using namespace engine;
using namespace parts;
using namespace minigame;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kGapCentre = -1.0f;  // below the post's own height
constexpr float kGapHeight = 2.7f;
constexpr float kPostWidth = 0.8f;
constexpr float kPostLength = 8.0f;
constexpr float kFloor = -4.2f;

// A screen that follows the camera.
// A screen that follows the camera, at the same depth as it would stand without it.
void OnCamera(GameObject* g, Camera* cam) {
    g->transform().SetParent(&cam->gameObject().transform(), false);
    Vec3 at = g->transform().localPosition();
    at.z += 10;
    g->transform().SetLocalPosition(at);
}
}  // namespace

// The how-to page's text among the mini-game texts.
constexpr int kHowToEntry = 37;

void BuildFlappyScene(Engine& e) {
    Camera* cam = MainCamera(e, {1.0f, 0.89f, 0.72f, 1});
    cam->gameObject().transform().SetPosition({1.2f, 0.6f, -10});
    GameObject* sky = Object(e, "Nebo", {0, 0, 5});
    Sprite(sky, "Flappy/sky", {5.6f, 9.8f}, kWhite, 0);
    OnCamera(sky, cam);

    const Basics basics = BuildBasics(e, {11, 9, 10, 13, 3, 29, 30, 31, 32, 33});
    GameObject* bankObj = basics.bank;
    AudioSource* click = basics.click;
    MiniGameTexts* texts = basics.texts;

    Hud hud = BuildHud(e);
    OnCamera(hud.root, cam);
    EndScreen end = BuildEnd(e, 1, "Flappy", basics.loader, click, texts);
    OnCamera(end.root, cam);

    GameObject* controlObj = Object(e, "Kontrola", {});
    auto* game = controlObj->AddComponent<Kontrola>();

    // The start hint, shown while the flyer waits.
    GameObject* hint = Object(e, "Objashnjenje", {0, -1.6f, 2});
    texts->Tekstovi.push_back(Label(e, "TapTekst", "", {0, 0.9f, 0}, hint, 40, 40));
    Sprite(Object(e, "Ruka", {0, -0.2f, 0}, hint), "MiniGames/hand", {0.8f, 1.0f}, kWhite, 40);
    OnCamera(hint, cam);
    game->Objashnjenje = hint;

    ReviveEkranBase* revive = BuildRevive(e, cam, ConstSet::VideoAdType::MiniFlappy, "Flappy", texts);
    OnCamera(&revive->gameObject(), cam);
    revive->confirmedDeath = [game] { game->PoginuoSigurno(); };
    game->revievEkran = revive;

    // The flyer: a round body with its picture as a child that leans.
    GameObject* flyer = Object(e, "Ptica", {0, 1.5f, 0});
    auto* body = flyer->AddComponent<Rigidbody2D>();
    body->bodyType = Rigidbody2D::BodyType::Kinematic;
    body->fixedRotation = true;
    auto* col = flyer->AddComponent<CircleCollider2D>();
    col->radius = 0.3f;
    GameObject* picture = Object(e, "MajmunSlika", {0, 0, 0}, flyer);
    Sprite(picture, "Flappy/flyer", {0.84f, 0.7f}, kWhite, 10);
    picture->AddComponent<KriviSe>()->body = body;
    game->Ptica = body;
    game->MajmunSlika = picture;
    game->MajmunCol = col;

    auto* follow = cam->gameObject().AddComponent<SmoothFollowCTaraba>();
    follow->targetTransform = &flyer->transform();
    follow->pomeraj = -1.2f;  // the camera runs ahead, the flyer keeps to the left

    // The floor under the whole course.
    GameObject* floor = Object(e, "Zemlja", {0, kFloor, 0});
    floor->AddComponent<BoxCollider2D>()->size = {10, 0.8f};
    floor->AddComponent<Impact>();
    Sprite(Object(e, "ZemljaSlika", {0, -0.2f, 1}, floor), "Flappy/ground", {5.6f, 1.3f}, kWhite, 12);
    floor->transform().SetParent(&cam->gameObject().transform(), true);
    floor->transform().SetLocalPosition({0, kFloor - 0.6f, 10});  // its y on screen, whatever the camera's

    // The ring of posts, 3.5 apart: each an upper and a lower pillar around a gap.
    for (int i = 0; i < FlappyRules::kPosts; ++i) {
        GameObject* post = Object(e, "Bandera" + std::to_string(i), {5.0f + 3.5f * float(i), 0, 0});
        const float half = kGapHeight / 2;
        for (int side = 0; side < 2; ++side) {
            const float dir = side == 0 ? 1.0f : -1.0f;
            const float cy = kGapCentre + dir * (half + kPostLength / 2);
            GameObject* pillar = Object(e, side == 0 ? "Gore" : "Dole", {0, cy, 0}, post);
            pillar->AddComponent<BoxCollider2D>()->size = {kPostWidth * 0.9f, kPostLength};
            pillar->AddComponent<Impact>();
            Sprite(pillar, "Flappy/post", {kPostWidth, kPostLength}, kWhite, 8);
            Sprite(Object(e, "Kapa", {0, -dir * (kPostLength / 2 - 0.15f), -0.01f}, pillar), "Flappy/post_cap",
                   {kPostWidth * 1.2f, 0.4f}, kWhite, 9);
        }
        GameObject* gap = Object(e, "Prolaz", {0.3f, kGapCentre, 0}, post);
        auto* trigger = gap->AddComponent<BoxCollider2D>();
        trigger->size = {0.3f, kGapHeight};
        trigger->isTrigger = true;
        GameObject* sweet = Object(e, "Bombona", {0, kGapCentre, -0.1f}, post);
        Sprite(sweet, "Flappy/sweet", {0.45f, 0.45f}, kWhite, 9);
        gap->AddComponent<CollTrigger>()->Dete = sweet;
        game->Bandere[i] = post;
        game->Bombone[i] = sweet;
    }

    game->KlikZvuk = Sound(bankObj, "s26_boing_small");
    game->GameOverZvuk = Sound(bankObj, "s45_aww");
    game->BonusZvuk = Sound(bankObj, "s30_reward");
    game->dugme = click;
    game->Broj = hud.score;
    game->Broj2 = hud.coins;
    game->ScoreText = end.score;
    game->HighScoreText = end.best;
    game->coinsWon = end.coins;
    game->HUD = hud.root;
    game->KrajEkran = end.root;
    PauseScript* pause = BuildPause(e, hud.root, basics.loader, click, kHowToEntry, texts);
    OnCamera(&pause->gameObject(), cam);
    game->PauzaMeni = pause;
}

}  // namespace scenes
