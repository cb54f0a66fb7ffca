// Scene 1, the house: the game-state record, the services that live across scenes,
// the need model, level model, wallet, navigator and the HUD they draw on.
#include <string>

#include "core/AchCounter.hpp"
#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/EnergyController.hpp"
#include "core/LevelController.hpp"
#include "dressup/DressCharacter.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "scenes/PetBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "services/Comunication.hpp"
#include "services/ControlNotifications.hpp"
#include "services/GPlayScript.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/DialogController.hpp"
#include "ui/MediatorAnimatorController.hpp"

namespace scenes {
namespace {

using namespace engine;

const Color kInk{0.15f, 0.2f, 0.35f, 1};

GameObject* Object(Engine& e, const std::string& name, Vec3 pos, GameObject* parent = nullptr) {
    GameObject* g = e.CreateObject(name, parent);
    g->transform().SetLocalPosition(pos);
    return g;
}

SpriteRenderer* Sprite(GameObject* g, const std::string& art, Vec2 size, Color c, int order) {
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = art;
    s->size = size;
    s->color = c;
    s->sortingOrder = order;
    return s;
}

TextMesh* Text(GameObject* g, const std::string& text, int size, Color c, int order = 30) {
    auto* t = g->AddComponent<TextMesh>();
    t->text = text;
    t->fontSize = size;
    t->characterSize = 0.1f;
    t->color = c;
    t->sortingOrder = order;
    return t;
}

// A HUD room icon: its picture, a bar that rises behind it, a wave played on a rise,
// and the two percentage labels (children 0 and 1 of child 1).
struct HudIcon {
    Transform* icon;
    Transform* bar;
    Transform* wave;
};

HudIcon MakeIcon(Engine& e, GameObject* hud, const std::string& room, float x, Color colour) {
    GameObject* icon = Object(e, "Icon" + room, {x, 4.15f, 0}, hud);
    icon->AddComponent<Animator>();
    Sprite(Object(e, "Picture", {0, 0, 0}, icon), "Hud/icon" + room, {0.9f, 0.9f}, colour, 22);
    GameObject* labels = Object(e, "Percentages", {0, -0.62f, 0}, icon);
    Text(Object(e, "Label0", {0, 0, 0}, labels), "100%", 22, kInk);
    Text(Object(e, "Label1", {0, 0, 0}, labels), "100%", 22, {1, 1, 1, 0});
    // The bar's local height 0..1 is empty..full; its holder squeezes that into the icon.
    GameObject* holder = Object(e, "BarHolder" + room, {x - 0.55f, 3.7f, 0}, hud);
    holder->transform().SetLocalScale({1, 0.9f, 1});
    GameObject* bar = Object(e, "Bar" + room, {0, 1, 0}, holder);
    Sprite(bar, "", {0.12f, 0.1f}, colour, 21);
    Sprite(Object(e, "Fill", {0, -0.05f, 0}, bar), "", {0.08f, 0.06f}, colour, 21);
    GameObject* wave = Object(e, "Wave" + room, {0, 0, 0}, icon);
    wave->AddComponent<Animator>();
    return {&icon->transform(), &bar->transform(), &wave->transform()};
}

}  // namespace

void BuildMainScene(Engine& e) {
    // The record and the services come first: everything below reads them as it wakes.
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    Object(e, "Comunication", {})->AddComponent<Comunication>();
    Object(e, "GooglePlay", {})->AddComponent<GPlayScript>();
    Object(e, "AchievementsCounter", {})->AddComponent<AchCounter>();
    BuildSoundBank(e);
    auto* planner = Object(e, "ControlNotifications", {})->AddComponent<ControlNotifications>();

    GameObject* camObj = Object(e, "Main Camera", {0, 0, -10});
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 4.8f;
    cam->backgroundColor = {0.98f, 0.92f, 0.82f, 1};
    auto* mediator = camObj->AddComponent<MediatorAnimatorController>();

    // The living room and the pet.
    GameObject* room = Object(e, "0LivingRoom", {0, 0, 5});
    Sprite(Object(e, "Wall", {0, 0.6f, 0}, room), "", {5.4f, 6.2f}, {0.93f, 0.8f, 0.62f}, 0);
    Sprite(Object(e, "Floor", {0, -3.4f, 0}, room), "", {5.4f, 2.8f}, {0.72f, 0.52f, 0.36f}, 1);
    PetRefs pet = BuildPet(e);
    mediator->anim = pet.animator;
    mediator->EfekatEnergy = pet.effects[0];
    mediator->EfekatHungry = pet.effects[1];
    mediator->EfekatMax = pet.effects[2];
    mediator->EfekatSize = pet.effects[3];

    // The HUD along the top edge.
    GameObject* hud = Object(e, "HUD", {0, 0, 0});
    HudIcon living = MakeIcon(e, hud, "Living", -2.1f, {0.95f, 0.55f, 0.3f});
    HudIcon kitchen = MakeIcon(e, hud, "Kitchen", -0.7f, {0.45f, 0.75f, 0.35f});
    HudIcon bath = MakeIcon(e, hud, "Bathroom", 0.7f, {0.35f, 0.65f, 0.95f});
    HudIcon bed = MakeIcon(e, hud, "Bedroom", 2.1f, {0.6f, 0.45f, 0.85f});
    auto* levelText = Text(Object(e, "LevelText", {-1.6f, 3.0f, 0}, hud), "Level 1", 28, kInk);
    GameObject* levelBar = Object(e, "LevelBarMask", {0.2f, 3.0f, 0}, hud);
    Sprite(levelBar, "", {1.6f, 0.18f}, {0.3f, 0.8f, 0.4f}, 21);
    GameObject* star = Object(e, "Star", {1.1f, 3.0f, 0}, hud);
    star->AddComponent<Animator>();
    Sprite(star, "", {0.3f, 0.3f}, {1, 0.85f, 0.2f}, 22);
    GameObject* coinsFrame = Object(e, "CoinsHolder", {1.9f, 3.0f, 0}, hud);
    Sprite(coinsFrame, "", {1.2f, 0.42f}, {1, 0.85f, 0.35f}, 20);
    auto* coinsText = Text(Object(e, "CoinsText", {0, 0, 0}, coinsFrame), "0", 26, kInk, 31);

    // The models start in this order: level, needs, then the navigator.
    GameObject* dress = Object(e, "DressCharacter", {});
    auto* wardrobe = dress->AddComponent<DressCharacter>();

    auto* lc = Object(e, "LevelControler", {})->AddComponent<LevelController>();
    lc->textLevel = levelText;
    lc->barMask = &levelBar->transform();
    lc->star = &star->transform();
    lc->DUCharacter = wardrobe;

    auto* energy = Object(e, "EnergyControler", {})->AddComponent<EnergyController>();
    GameObject* cfObj = Object(e, "ControlFlow", {});
    auto* dialogs = cfObj->AddComponent<DialogController>();
    energy->lc = lc;
    energy->ControlFlow = &cfObj->transform();
    energy->IconAnimLiving = living.icon;
    energy->IconAnimKitchen = kitchen.icon;
    energy->IconAnimBathroom = bath.icon;
    energy->IconAnimBedroom = bed.icon;
    energy->BarLiving = living.bar;
    energy->BarKitchen = kitchen.bar;
    energy->BarBathroom = bath.bar;
    energy->BarBedroom = bed.bar;
    energy->waveLivingRoom = living.wave;
    energy->waveKitchen = kitchen.wave;
    energy->waveBathroom = bath.wave;
    energy->waveBedroom = bed.wave;
    energy->grad.keys = {{0, {0.9f, 0.25f, 0.2f}}, {0.5f, {0.95f, 0.8f, 0.2f}}, {1, {0.3f, 0.8f, 0.35f}}};
    energy->fliesHolder = pet.flies;
    energy->DirtyHolder = &pet.dirt->transform();
    energy->ControlNotif = &planner->transform();

    auto* cf = cfObj->AddComponent<ControlFlow>();
    cf->dialogController = dialogs;
    lc->controlFlow = cf;
    mediator->controlFlow = cf;

    auto* coins = Object(e, "ControlCoins", {})->AddComponent<CoinsController>();
    coins->HudCamera = cam;
    coins->coinsTexts = {coinsText};
    mediator->coinsController = coins;
}

}  // namespace scenes
