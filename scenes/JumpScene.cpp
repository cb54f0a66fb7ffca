// Scene 9, jump: the pet bounces up an endless tower of platforms, steered by tilt.
#include <string>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "minigames/frame/KrajIgrice.hpp"
#include "minigames/frame/MiniGameTexts.hpp"
#include "minigames/frame/PauseScript.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "minigames/jump/Koska.hpp"
#include "minigames/jump/KontrolaPlatformiNaSceni.hpp"
#include "minigames/jump/MagnetColl.hpp"
#include "minigames/jump/Oblak.hpp"
#include "minigames/jump/PozadinskiDelovi.hpp"
#include "minigames/jump/Prati.hpp"
#include "minigames/jump/PratiKameruEnd.hpp"
#include "minigames/jump/Pudla.hpp"
#include "scenes/MiniGameScreens.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/SceneParts.hpp"

namespace scenes {

using namespace engine;
using namespace parts;
using namespace minigame;
using V = KontrolaPlatformiNaSceni::Vrsta;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Vec2 kPlatform{0.9f, 0.24f};
constexpr float kCoinHeight = 0.85f;
// The first game's hint panel: its centre above the camera's, and its size.
constexpr float kHintY = 2.62f;
constexpr Vec2 kHintPanel{4.7f, 2.0f};

// A screen that follows the camera, at the same depth as it would stand without it.
void OnCamera(GameObject* g, Camera* cam) {
    g->transform().SetParent(&cam->gameObject().transform(), false);
    Vec3 at = g->transform().localPosition();
    at.z += 10;
    g->transform().SetLocalPosition(at);
}

GameObject* Touchable(Engine& e, const std::string& name, Vec3 at, GameObject* parent, Vec2 box) {
    GameObject* g = Object(e, name, at, parent);
    auto* c = g->AddComponent<BoxCollider2D>();
    c->size = box;
    c->isTrigger = true;
    return g;
}

GameObject* Coin(Engine& e, GameObject* parent, float lift) {
    GameObject* coin = Touchable(e, "CoinJedan", {0, lift, -0.05f}, parent, {0.45f, 0.45f});
    Sprite(coin, "Jump/coin", {0.42f, 0.42f}, kWhite, 9);
    return coin;
}

// An authored pick-up a platform carries, standing on it.
GameObject* Carried(Engine& e, GameObject* parent, const char* name, const char* art) {
    GameObject* g = Touchable(e, name, {0, 0.45f, -0.05f}, parent, {0.5f, 0.5f});
    Sprite(g, std::string("Jump/") + art, {0.5f, 0.5f}, kWhite, 9);
    return g;
}

// A platform: its picture and, as a child, the landing surface whose name tells its kind.
GameObject* Platform(Engine& e, GameObject* holder, const std::string& art, const char* surface) {
    GameObject* p = Object(e, "Platforma", {0, -50, 0}, holder);
    Sprite(p, "Jump/" + art, kPlatform, kWhite, 5);
    Touchable(e, surface, {0, 0.04f, 0}, p, {kPlatform.x, 0.16f});
    return p;
}

// What the authored ordinary platforms carry, by their place in the pool: coins
// on many, and each timed pick-up on one.
void OrdinaryLoad(Engine& e, GameObject* p, int i) {
    if (i == 9) Carried(e, p, "Stit", "shield");
    else if (i == 23) Carried(e, p, "Magnet", "magnet");
    else if (i == 37) Carried(e, p, "DupliPoeni", "double");
    else if (i == 51) Carried(e, p, "MegaSize", "mega");
    else if (i % 3 == 1) Coin(e, p, kCoinHeight);
}

// The first game's platforms: coins along the way and one of each timed pick-up.
void TutorialLoad(Engine& e, GameObject* p, int i) {
    if (i == 4) Carried(e, p, "Stit", "shield");
    else if (i == 7) Carried(e, p, "DupliPoeni", "double");
    else if (i == 10) Carried(e, p, "Magnet", "magnet");
    else if (i > 0 && i % 2 == 0) Coin(e, p, kCoinHeight);
}
}  // namespace

void BuildJumpScene(Engine& e) {
    // The rig follows the jumper; the camera hangs below it, so the platform the
    // jumper bounced from stays in view at the top of its bounce.
    GameObject* rig = Object(e, "KameraRig", {0, 1.5f, 0});
    Camera* cam = MainCamera(e, {0.75f, 0.89f, 0.95f, 1});
    cam->gameObject().transform().SetParent(&rig->transform(), false);
    cam->gameObject().transform().SetLocalPosition({0, -1.5f, -10});
    GameObject* sky = Object(e, "Nebo", {0, 0, 8});
    Sprite(sky, "Jump/sky", {5.6f, 9.8f}, kWhite, -10);
    OnCamera(sky, cam);

    // The parallax layer: hills at the start, clouds all the way up.
    GameObject* paralax = Object(e, "Paralax", {0, 0, 4});
    Sprite(Object(e, "Brda", {0, -4.1f, 0}, paralax), "Jump/hills", {5.6f, 2.1f}, kWhite, -8);
    for (int i = 0; i < 10; ++i) {
        const float x = (i % 2 == 0 ? -1.4f : 1.5f) + 0.3f * float(i % 3);
        GameObject* cloud = Object(e, "Oblak", {x, -1.0f + 10.0f * float(i) * 0.5f, 0}, paralax);
        cloud->AddComponent<Oblak>()->raspon = 50.0f;
        GameObject* art = Object(e, "OblakSlika", {0, 0, 0}, cloud);
        Sprite(art, "Jump/cloud", {1.6f, 0.72f}, {1, 1, 1, 0.9f}, -7);
        art->AddComponent<PozadinskiDelovi>()->visina = 0.72f;
    }

    const Basics basics = BuildBasics(e, {11, 9, 10, 13, 7, 14, 15, 16, 29, 30, 31, 32, 33});
    GameObject* bankObj = basics.bank;
    AudioSource* click = basics.click;
    MiniGameTexts* texts = basics.texts;

    Hud hud = BuildHud(e);
    OnCamera(hud.root, cam);
    EndScreen end = BuildEnd(e, 5, "Jump", basics.loader, click, texts);
    OnCamera(end.root, cam);

    // The first game's hints, over the tutorial layout. They stand in the band
    // between the HUD and the top of the pet's first bounces (about 1.5 above the
    // camera's centre until the climb begins and they make way), so the pet is
    // never behind them.
    GameObject* hint = Object(e, "Objashnjenje", {0, kHintY, 2});
    Sprite(Object(e, "Ploca", {0, 0, 0.05f}, hint), "Jump/hint_panel", kHintPanel, kWhite, 39);
    texts->Tekstovi.push_back(Label(e, "SkaciTekst", "", {0, 0.6f, 0}, hint, 22, 40));
    texts->Tekstovi.push_back(Label(e, "NagniTekst", "", {0.35f, 0.0f, 0}, hint, 19, 40));
    texts->Tekstovi.push_back(Label(e, "PomociTekst", "", {0, -0.46f, 0}, hint, 18, 40));
    texts->Tekstovi.push_back(Label(e, "NePadajTekst", "", {0, -0.72f, 0}, hint, 18, 40));
    Sprite(Object(e, "Nagni", {-1.65f, 0.0f, 0}, hint), "Jump/tilt", {0.6f, 0.45f}, kWhite, 40);
    OnCamera(hint, cam);
    hint->SetActive(false);

    ReviveEkranBase* revive = BuildRevive(e, cam, ConstSet::VideoAdType::MiniJump, "Jumping", texts);
    OnCamera(&revive->gameObject(), cam);

    // The generator and its holders, every object made now.
    GameObject* controlObj = Object(e, "KontrolaPlatformi", {});
    auto* kontrola = controlObj->AddComponent<KontrolaPlatformiNaSceni>();
    kontrola->Objashnjenje = hint;
    struct Kind {
        const char* holder;
        const char* art;
        const char* surface;
    };
    struct PickUp {
        const char* holder;
        const char* name;
        const char* art;
        Vec2 size;
        Vec2 box;
    };
    const auto kind = [](V v) -> Kind {
        switch (v) {
            case V::LevoDesno: return {"HolderLevoDesnoPlatforme", "platform_leftright", "PlatformaDeteLevo"};
            case V::LevoDesno2: return {"HolderLevoDesno2Platforme", "platform_leftright2", "PlatformaDeteLevo"};
            case V::Lazna: return {"HolderLaznePlatforme", "platform_fake", "PlatformaLazna"};
            case V::Lazna2: return {"HolderLazne2", "platform_fake2", "PlatformaLazna"};
            case V::GoreDole: return {"HolderGoreDolePlatforme", "platform_updown", "PlatformaDeteGore"};
            case V::Nestajuca: return {"HolderNestajajuceplatforme", "platform_vanish", "PlatformaDeteNestaje"};
            case V::Prekidac: return {"HolderPrekidaciPlatforme", "platform_switch", "PlatformaPrekidac"};
            case V::Tutorijal: return {"Tutorijal", "platform", "PlatformaDete"};
            default: return {"HolderObicnePlatforme", "platform", "PlatformaDete"};
        }
    };
    const auto pickUp = [](V v) -> PickUp {
        switch (v) {
            case V::Feder: return {"FederiHolder1", "Feder", "spring", {0.4f, 0.4f}, {0.4f, 0.3f}};
            case V::Trampolina: return {"TrampolineHolder1", "Odskocna", "trampoline", {0.8f, 0.33f}, {0.8f, 0.2f}};
            case V::Elisa: return {"EliseHolder1", "Elisa", "propeller", {0.6f, 0.4f}, {0.55f, 0.4f}};
            case V::Raketa: return {"RaketeHolder1", "Raketa", "rocket", {0.4f, 0.6f}, {0.4f, 0.55f}};
            default: return {"KoskeHolder", "Koska", "bone", {0.5f, 0.25f}, {0.5f, 0.3f}};
        }
    };
    std::vector<GameObject*> holders(static_cast<std::size_t>(V::Count), nullptr);
    for (int v = 0; v < static_cast<int>(V::Count); ++v) {
        const V k = static_cast<V>(v);
        const char* name = k == V::Monster ? "MonsteriHolder1" : k >= V::Feder ? pickUp(k).holder : kind(k).holder;
        holders[static_cast<std::size_t>(v)] = Object(e, name, {});
    }
    // One object of a kind, for its place in the pool: made now for the pool's first
    // fill, and later whenever a climb has every one of that kind in view.
    kontrola->Napravi = [&e, holders, kind, pickUp, kontrola](V v, int i) -> GameObject* {
        GameObject* holder = holders[static_cast<std::size_t>(v)];
        if (v == V::Monster) {
            GameObject* m = Object(e, "MonsterTelo", {0, -50, -0.1f}, holder);
            Sprite(m, "Jump/monster", {0.8f, 0.72f}, kWhite, 8);
            Touchable(e, "Monster", {0, 0, 0}, m, {0.7f, 0.62f});
            return m;
        }
        if (v >= V::Feder) {
            const PickUp k = pickUp(v);
            GameObject* g = Touchable(e, k.name, {0, -50, -0.1f}, holder, k.box);
            Sprite(g, std::string("Jump/") + k.art, k.size, kWhite, 8);
            if (v == V::Koska) g->AddComponent<Koska>()->holder = kontrola;
            return g;
        }
        const Kind k = kind(v);
        GameObject* p = Platform(e, holder, k.art, k.surface);
        if (v == V::Obicna) OrdinaryLoad(e, p, i);
        if (v == V::Tutorijal) TutorialLoad(e, p, i);
        return p;
    };
    for (int v = 0; v < static_cast<int>(V::Count); ++v) {
        const V k = static_cast<V>(v);
        for (int i = 0, n = kontrola->Pool(k).size(); i < n; ++i) kontrola->Dodaj(k, kontrola->Napravi(k, i));
    }

    // The jumper: a falling body with a box trigger; its picture faces the way it moves.
    GameObject* jumper = Object(e, Pudla::kName, {0, -2.6f, 0});
    auto* body = jumper->AddComponent<Rigidbody2D>();
    body->fixedRotation = true;
    auto* col = jumper->AddComponent<BoxCollider2D>();
    // Reaching well below the centre, so a fast fall still meets a platform while above it.
    col->size = {0.6f, 1.0f};
    col->offset = {0, -0.1f};
    col->isTrigger = true;
    GameObject* picture = Object(e, "ManjaPudla", {0, 0, 0}, jumper);
    Sprite(picture, "Jump/jumper", {0.8f, 0.88f}, kWhite, 12);
    auto* pudla = jumper->AddComponent<Pudla>();
    pudla->body = body;
    pudla->collider = col;
    pudla->ManjaPudla = picture;
    const auto worn = [&](const char* name, const char* art, Vec3 at, Vec2 size, int order) {
        GameObject* g = Object(e, name, at, jumper);
        Sprite(g, std::string("Jump/") + art, size, kWhite, order);
        g->SetActive(false);
        return g;
    };
    pudla->Stit = worn("StitEfekat", "shield_on", {0, 0, -0.1f}, {1.35f, 1.35f}, 14);
    pudla->MagnetEff = worn("MagnetEfekat", "magnet_on", {0, 0, 0.1f}, {1.9f, 1.9f}, 11);
    pudla->ElisaGame = worn("ElisaGame", "propeller_on", {0, 0.5f, -0.05f}, {0.8f, 0.34f}, 13);
    pudla->Zmaj1 = worn("Zmaj1", "rocket_on", {0, -0.62f, -0.05f}, {0.5f, 0.8f}, 13);  // ridden, in front of the feet
    pudla->HoverManja = worn("HoverManja", "halo", {0, 0.55f, -0.05f}, {0.7f, 0.24f}, 13);
    pudla->DupliEff = worn("DupliEfekat", "double_on", {0.42f, 0.42f, -0.05f}, {0.42f, 0.27f}, 13);

    GameObject* magnet = Object(e, "MagnetColl", {0, -2.6f, 0});
    auto* magnetBody = magnet->AddComponent<Rigidbody2D>();
    magnetBody->gravityScale = 0;
    magnetBody->fixedRotation = true;
    auto* magnetRange = magnet->AddComponent<CircleCollider2D>();
    magnetRange->radius = 2.2f;
    magnetRange->isTrigger = true;
    magnet->AddComponent<MagnetColl>()->pudla = pudla;
    pudla->MagnetColl = magnet;

    // The end line under the screen.
    GameObject* line = Touchable(e, "KrajIgre", {0, -6, 0}, nullptr, {20, 0.5f});
    line->AddComponent<PratiKameruEnd>()->Kamera = &cam->gameObject().transform();
    pudla->KrajIgre = line;

    auto* follow = rig->AddComponent<Prati>();
    follow->Kuche = &jumper->transform();
    follow->Paralax = &paralax->transform();

    pudla->Kontrola = kontrola;
    pudla->HUD = hud.root;
    pudla->GameOverEkran = end.root;
    pudla->revievEkran = revive;
    revive->confirmedDeath = [pudla] { pudla->PotvrdioSmrt(); };
    pudla->PoeniText = hud.score;
    pudla->brojCoina = hud.coins;
    pudla->ScoreText = end.score;
    pudla->HighScoreText = end.best;
    pudla->brojCoinaFinal = end.coins;
    pudla->sakupljenNovcic = Sound(bankObj, "s30_reward");
    pudla->dugme = click;
    pudla->Zvuci[0] = Sound(bankObj, "s39_suction_loop");
    pudla->Zvuci[1] = Sound(bankObj, "s27_boing_big");
    pudla->Zvuci[2] = Sound(bankObj, "s38_drill_loop");
    pudla->Zvuci[3] = Sound(bankObj, "s26_boing_small");
    pudla->Zvuci[4] = Sound(bankObj, "s27_boing_big");
    pudla->Zvuci[6] = Sound(bankObj, "s45_aww");
    pudla->Zvuci[7] = Sound(bankObj, "s31_shutter");
    PauseScript* pause =
        BuildPause(e, hud.root, basics.loader, click, 7, texts);
    OnCamera(&pause->gameObject(), cam);
    pudla->PauzaEkran = pause;
}

}  // namespace scenes
