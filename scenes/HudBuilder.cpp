#include "scenes/HudBuilder.hpp"

#include <algorithm>
#include <string>

#include "core/LevelController.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/SpriteRenderer.hpp"
#include "scenes/HouseBuilder.hpp"
#include "ui/FitText.hpp"
#include "ui/Align.hpp"
#include "ui/CoinsHolderButton.hpp"
#include "ui/EnergyButtons.hpp"
#include "ui/MainInterfaceButton.hpp"
#include "ui/RoomIconEffects.hpp"

namespace scenes {

using namespace engine;
using namespace parts;
using B = ConstSet::MainIButtons;

namespace {

constexpr float kTopRow = 4.05f;
// The room buttons' row runs closest together on the tallest phones (about 9:19.5,
// 4.4 units wide), where the buttons stand 0.67 apart: a button with its bar keeps
// within that, and the right-hand column keeps clear of the last one.
constexpr float kIconSize = 0.56f;
constexpr float kBarX = 0.31f;
constexpr float kBarHeight = 0.54f;
// Wide enough for "100%" at the labels' height, within a button's share of the row.
constexpr Vec2 kPercentPlate{0.64f, 0.3f};
constexpr Vec2 kLevelFrame{1.4f, 0.62f};
constexpr float kLevelTextX = 0.165f;
constexpr float kLevelBarWidth = 0.84f;
// The star's art is drawn large: it rests at the size its animation ends on.
constexpr float kStarArt = 0.7f;
// A full bar's colour until the need model first colours it.
constexpr Color kFullBar{0.3f, 0.8f, 0.35f, 1};

MainInterfaceButton* Button(GameObject* g, B kind, Vec2 size, HudRefs& out) {
    Hit(g, size);
    auto* b = g->AddComponent<MainInterfaceButton>();
    b->MainIButton = kind;
    out.buttons.push_back(b);
    return b;
}

// A room bar reads as a column filled from the bottom up to the need model's
// marker (the bar's local height 0..1), in the marker's colour.
class BarColumn : public Component {
public:
    Transform* marker = nullptr;
    Transform* column = nullptr;
    void LateUpdate() override {
        if (!marker || !column) return;
        const float h = std::clamp(marker->localPosition().y, 0.0f, 1.0f);
        column->SetLocalPosition({0, h / 2, column->localPosition().z});
        column->SetLocalScale({1, std::max(h, 0.001f), 1});
        auto* from = marker->gameObject().GetComponent<SpriteRenderer>();
        auto* to = column->gameObject().GetComponent<SpriteRenderer>();
        if (from && to) to->color = from->color;
    }
};

// A room button: its picture, the percentage labels (child 1, as the need model
// expects), a bar whose local height 0..1 is empty..full, and the wave of a rise.
void RoomIcon(Engine& e, GameObject* hud, int i, const std::string& name, const std::string& art, Color colour,
              HudRefs& out) {
    GameObject* icon = Object(e, name, {-2.1f + 1.0f * float(i), kTopRow, 0}, hud);
    icon->AddComponent<Animator>();
    Sprite(Object(e, "Picture", {0, 0, 0}, icon), art, {kIconSize, kIconSize}, colour, 22);
    GameObject* labels = Object(e, "Percentages", {0, -0.45f, 0}, icon);
    // As tall as Latin digits whatever the script's line height (Arabic's is taller).
    for (TextMesh* t : {Text(Object(e, "Label0", {0, 0, 0}, labels), "100%", 18, kInk, 31),
                        Text(Object(e, "Label1", {0.015f, -0.015f, 0.01f}, labels), "100%", 18, {1, 1, 1, 0.6f}, 30)}) {
        auto* fit = t->gameObject().AddComponent<FitText>();
        fit->maxWidth = 0;
        fit->maxHeight = 0.25f;
    }
    // The labels sit on a light plate of their own: dark ink on the room's wall was lost
    // in the dark bedroom and on dark wallpapers.
    Sprite(Object(e, "Plate", {0, 0, 0.02f}, labels), "Hud/percent_plate", kPercentPlate, Color::White(), 29);
    GameObject* holder = Object(e, "BarHolder", {kBarX, -kBarHeight / 2, 0}, icon);
    holder->transform().SetLocalScale({1, kBarHeight, 1});
    Sprite(Object(e, "Track", {0, 0.5f, 0.01f}, holder), "Hud/bar_track", {0.11f, 1.12f}, Color::White(), 20);
    GameObject* column = Object(e, "Column", {0, 0.5f, 0.005f}, holder);
    Sprite(column, "Hud/bar_fill", {0.07f, 1.0f}, kFullBar, 21);
    GameObject* bar = Object(e, "Bar" + name, {0, 1, 0}, holder);
    Sprite(bar, "Hud/bar_cap", {0.09f, 0.12f}, kFullBar, 21);
    auto* fill = holder->AddComponent<BarColumn>();
    fill->marker = &bar->transform();
    fill->column = &column->transform();
    GameObject* wave = Object(e, "Wave", {0, 0, 0}, icon);
    auto* waveAnim = wave->AddComponent<Animator>();
    GameObject* ring = Object(e, "Ring", {0, 0, -0.01f}, wave);
    auto* ringSprite = Sprite(ring, "Hud/wave", {kIconSize * 1.1f, kIconSize * 1.1f}, {colour.r, colour.g, colour.b, 0.9f}, 23);
    ring->SetActive(false);
    auto* effects = icon->AddComponent<RoomIconEffects>();
    effects->icon = icon->GetComponent<Animator>();
    effects->labels = labels;
    effects->wave = waveAnim;
    effects->ring = ringSprite;
    Button(icon, B(i), {0.62f, 0.62f}, out);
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
    Sprite(level, "Hud/frame", kLevelFrame, Color::White(), 20);
    out.levelText = Text(Object(e, "LevelText", {kLevelTextX, 0.09f, 0}, level), "Level 1", 15, kInk, 31);
    // The level model writes the share of the level still to earn as the mask's
    // width: the mask covers the bar from its right end, so an empty level shows an
    // empty bar and the fill grows from the left as experience comes in.
    const float barLeft = kLevelTextX - kLevelBarWidth / 2;
    Sprite(Object(e, "LevelBarTrack", {kLevelTextX, -0.15f, 0.01f}, level), "Hud/level_track",
           {kLevelBarWidth + 0.04f, 0.15f}, Color::White(), 21);
    Sprite(Object(e, "LevelBarFill", {kLevelTextX, -0.15f, 0}, level), "Hud/level_fill", {kLevelBarWidth, 0.11f},
           Color::White(), 22);
    GameObject* mask = Object(e, "LevelBarMask", {barLeft + kLevelBarWidth, -0.15f, -0.005f}, level);
    Sprite(Object(e, "Cover", {-kLevelBarWidth / 2, 0, 0}, mask), "Hud/level_empty", {kLevelBarWidth, 0.11f},
           Color::White(), 23);
    GameObject* star = Object(e, "Star", {-0.53f, 0.02f, -0.01f}, level);
    star->AddComponent<Animator>();
    Sprite(star, "Hud/star", {kStarArt, kStarArt}, {1, 0.85f, 0.2f, 1}, 24);
    // At rest from the start, as every animation leaves it.
    constexpr float rest = LevelController::kStarRestScale;
    star->transform().SetLocalScale({rest, rest, rest});
    star->transform().SetLocalEulerAngles({0, 0, LevelController::kStarRestRotation});
    out.barMask = &mask->transform();
    out.star = &star->transform();
    Button(level, B::LevelBut, kLevelFrame, out);
    level->AddComponent<AlignRightWithOffset>()->offset = 0.75f;

    // The coin counter grows to the right with its digits; its widest frame (eight
    // digits) still ends inside the screen.
    GameObject* coins = Object(e, "CoinsBut", {1.35f, kTopRow - 0.95f, 0}, hud);
    auto* holder = coins->AddComponent<CoinsHolderButton>();
    const float widths[5] = {1.05f, 1.2f, 1.35f, 1.5f, 1.85f};
    for (int i = 0; i < 5; ++i) {
        GameObject* f = Object(e, "graphics" + std::to_string(i + 1), {-0.25f + widths[i] / 2, 0.1f, 0.02f}, coins);
        Sprite(f, "Hud/coins_frame", {widths[i], 0.44f}, Color::White(), 20);
        holder->graphics[std::size_t(i)] = f;
    }
    Sprite(Object(e, "Coin", {0, 0.1f, 0}, coins), "Hud/coin", {0.42f, 0.42f}, {1, 0.75f, 0.1f, 1}, 22);
    GameObject* saldo = Object(e, "CoinsSaldoHolder", {0.415f, 0.1f, 0}, coins);
    out.coinsText = Text(Object(e, "CoinsText", {-0.13f, 0, 0}, saldo), "0", 22, kInk, 31);
    out.coinsText->anchor = TextAnchor::MiddleLeft;
    // Inside its frame whatever the script's line height.
    auto* fitCoins = out.coinsText->gameObject().AddComponent<FitText>();
    fitCoins->maxWidth = 0;
    fitCoins->maxHeight = 0.4f;
    out.coinsText->alignment = TextAlignment::Left;
    holder->coinsSaldoHolder = &saldo->transform();
    out.coinsHolder = holder;
    Button(coins, B::CoinsBut, {1.3f, 0.46f}, out);
    coins->AddComponent<AlignRightWithOffset>()->offset = 1.95f;

    GameObject* settings = Object(e, "SettingsBut", {-2.2f, -4.25f, 0}, hud);
    Sprite(settings, "Hud/settings", {0.66f, 0.66f}, {0.55f, 0.6f, 0.7f, 1}, 22);
    Button(settings, B::SettingsBut, {0.7f, 0.7f}, out);
    settings->AddComponent<AlignLeftWithOffset>()->offset = 0.5f;

    // The camera beside the gear: a photo of the room as it is, without the HUD.
    GameObject* shot = Object(e, "ScreenshotBut", {-1.4f, -4.25f, 0}, hud);
    Sprite(shot, "Hud/camera", {0.7f, 0.7f}, Color::White(), 22);
    Button(shot, B::ScreenshotBut, {0.72f, 0.72f}, out);
    shot->AddComponent<AlignLeftWithOffset>()->offset = 1.3f;
    out.screenshotButton = shot;
    GameObject* record = Object(e, "RecordVideosBut", {-1.4f, -3.4f, 0}, hud);
    Sprite(record, "Hud/record", {0.6f, 0.6f}, Color::White(), 22);
    Button(record, B::RecordVideosBut, {0.62f, 0.62f}, out);
    out.recordButton = record;
    return out;
}

void WireHud(const HudRefs& hud, Transform* navigator, Transform* controller) {
    for (MainInterfaceButton* b : hud.buttons) {
        b->ControlFlowTransform = navigator;
        b->Controller = controller;
    }
}

}  // namespace scenes
