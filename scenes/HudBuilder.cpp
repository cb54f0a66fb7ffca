#include "scenes/HudBuilder.hpp"

#include <string>

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "scenes/HouseBuilder.hpp"
#include "ui/Align.hpp"
#include "ui/CoinsHolderButton.hpp"
#include "ui/EnergyButtons.hpp"
#include "ui/MainInterfaceButton.hpp"

namespace scenes {

using namespace engine;
using namespace parts;
using B = ConstSet::MainIButtons;

namespace {

constexpr float kTopRow = 4.05f;

MainInterfaceButton* Button(GameObject* g, B kind, Vec2 size, HudRefs& out) {
    Hit(g, size);
    auto* b = g->AddComponent<MainInterfaceButton>();
    b->MainIButton = kind;
    out.buttons.push_back(b);
    return b;
}

// A room button: its picture, the percentage labels (child 1, as the need model
// expects), a bar whose local height 0..1 is empty..full, and the wave of a rise.
void RoomIcon(Engine& e, GameObject* hud, int i, const std::string& name, const std::string& art, Color colour,
              HudRefs& out) {
    GameObject* icon = Object(e, name, {-2.1f + 1.0f * float(i), kTopRow, 0}, hud);
    icon->AddComponent<Animator>();
    Sprite(Object(e, "Picture", {0, 0, 0}, icon), art, {0.82f, 0.82f}, colour, 22);
    GameObject* labels = Object(e, "Percentages", {0, -0.58f, 0}, icon);
    Text(Object(e, "Label0", {0, 0, 0}, labels), "100%", 20, kInk, 31);
    Text(Object(e, "Label1", {0.02f, -0.02f, 0.01f}, labels), "100%", 20, {1, 1, 1, 0.6f}, 30);
    GameObject* holder = Object(e, "BarHolder", {0.5f, -0.42f, 0}, icon);
    holder->transform().SetLocalScale({1, 0.8f, 1});
    Sprite(Object(e, "Track", {0, 0.5f, 0.01f}, holder), "", {0.12f, 1.0f}, {1, 1, 1, 0.5f}, 20);
    GameObject* bar = Object(e, "Bar" + name, {0, 1, 0}, holder);
    Sprite(bar, "", {0.12f, 0.1f}, colour, 21);
    Sprite(Object(e, "Fill", {0, -0.05f, 0}, bar), "", {0.08f, 0.06f}, colour, 21);
    GameObject* wave = Object(e, "Wave", {0, 0, 0}, icon);
    wave->AddComponent<Animator>();
    Button(icon, B(i), {0.9f, 0.9f}, out);
    out.icons[std::size_t(i)] = &icon->transform();
    out.bars[std::size_t(i)] = &bar->transform();
    out.waves[std::size_t(i)] = &wave->transform();
}

}  // namespace

HudRefs BuildHud(Engine& e, GameObject* parent, Camera* camera) {
    HudRefs out;
    GameObject* hud = Object(e, "HUD", {0, 0, 0}, parent);
    out.root = hud;
    RoomIcon(e, hud, 0, "LivingBut", "Hud/living", {0.95f, 0.55f, 0.3f, 1}, out);
    RoomIcon(e, hud, 1, "KitchenBut", "Hud/kitchen", {0.45f, 0.75f, 0.35f, 1}, out);
    RoomIcon(e, hud, 2, "BathBut", "Hud/bathroom", {0.35f, 0.65f, 0.95f, 1}, out);
    RoomIcon(e, hud, 3, "BedBut", "Hud/bedroom", {0.6f, 0.45f, 0.85f, 1}, out);
    auto* row = hud->AddComponent<EnergyButtons>();
    row->HudCamera = camera;
    for (std::size_t i = 0; i < 4; ++i) row->energyButtons[i] = out.icons[i];

    // The level badge and the coin counter share the right-hand column.
    GameObject* level = Object(e, "LevelBut", {1.75f, kTopRow, 0}, hud);
    Sprite(level, "Hud/frame", {1.25f, 0.7f}, {1, 1, 1, 0.9f}, 20);
    out.levelText = Text(Object(e, "LevelText", {0.12f, 0.1f, 0}, level), "Level 1", 20, kInk, 31);
    GameObject* mask = Object(e, "LevelBarMask", {-0.38f, -0.17f, 0}, level);
    mask->transform().SetLocalScale({0, 1, 1});
    Sprite(Object(e, "Fill", {0.45f, 0, 0}, mask), "", {0.9f, 0.12f}, {0.3f, 0.8f, 0.4f, 1}, 22);
    GameObject* star = Object(e, "Star", {-0.55f, 0.1f, -0.01f}, level);
    star->AddComponent<Animator>();
    Sprite(star, "Hud/star", {0.4f, 0.4f}, {1, 0.85f, 0.2f, 1}, 23);
    out.barMask = &mask->transform();
    out.star = &star->transform();
    Button(level, B::LevelBut, {1.25f, 0.7f}, out);
    level->AddComponent<AlignRightWithOffset>()->offset = 0.72f;

    GameObject* coins = Object(e, "CoinsBut", {1.35f, kTopRow - 0.8f, 0}, hud);
    auto* holder = coins->AddComponent<CoinsHolderButton>();
    const float widths[5] = {1.25f, 1.35f, 1.45f, 1.6f, 1.95f};
    for (int i = 0; i < 5; ++i) {
        GameObject* f = Object(e, "graphics" + std::to_string(i + 1), {-0.25f + widths[i] / 2, 0.1f, 0.02f}, coins);
        Sprite(f, "Hud/frame", {widths[i], 0.46f}, {1, 0.88f, 0.45f, 1}, 20);
        holder->graphics[std::size_t(i)] = f;
    }
    Sprite(Object(e, "Coin", {0, 0.1f, 0}, coins), "Hud/coin", {0.42f, 0.42f}, {1, 0.75f, 0.1f, 1}, 22);
    GameObject* saldo = Object(e, "CoinsSaldoHolder", {0.415f, 0.1f, 0}, coins);
    out.coinsText = Text(Object(e, "CoinsText", {0, 0, 0}, saldo), "0", 24, kInk, 31);
    out.coinsText->anchor = TextAnchor::MiddleLeft;
    out.coinsText->alignment = TextAlignment::Left;
    holder->coinsSaldoHolder = &saldo->transform();
    out.coinsHolder = holder;
    Button(coins, B::CoinsBut, {1.5f, 0.5f}, out);
    coins->AddComponent<AlignRightWithOffset>()->offset = 1.35f;

    GameObject* settings = Object(e, "SettingsBut", {-2.2f, -4.25f, 0}, hud);
    Sprite(settings, "Hud/settings", {0.7f, 0.7f}, {0.55f, 0.6f, 0.7f, 1}, 22);
    Button(settings, B::SettingsBut, {0.7f, 0.7f}, out);
    settings->AddComponent<AlignLeftWithOffset>()->offset = 0.5f;
    return out;
}

void WireHud(const HudRefs& hud, Transform* navigator, Transform* controller) {
    for (MainInterfaceButton* b : hud.buttons) {
        b->ControlFlowTransform = navigator;
        b->Controller = controller;
    }
}

}  // namespace scenes
