#pragma once
// The mini-games menu (full screen 4): rows 1 to 8 start the eight mini-games,
// each in its own scene; rows 9 to 14 promote the maker's other games. A tired
// pet gets the too-tired dialog instead, and the game chosen starts once it has
// drunk its energy potion.
#include <array>
#include <string_view>

#include "engine/Component.hpp"
#include "ui/PanelInput.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ControlFlow;

class MiniGamesFullScreenInterface : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    static constexpr int kGames = 8;
    static constexpr int kRows = 14;
    // The hub's log line for each game row.
    static constexpr std::array<std::string_view, kGames> kGameLogLines{
        "Mini Igrice: Ulaz Dazoda Varor", "Mini Igrice: Ulaz Flappy",      "Mini Igrice: Ulaz X-O",
        "Mini Igrice: Ulaz Spikes",       "Mini Igrice: Ulaz Snake",       "Mini Igrice: Ulaz Watch Out",
        "Mini Igrice: Ulaz Jump",         "Mini Igrice: Ulaz Zazudo Rizaz"};
    static constexpr std::string_view kPromoSource = "mini_games_list";

    // The scene of game row n (1-based).
    static constexpr int SceneOfRow(int n) { return n + 2; }

    MiniGamesFullScreenInterface();

    // ---- scene data ----
    ControlFlow* controlFlow = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* backButton = nullptr;

    // ---- state ----
    int indexGameClicked = -1;  // zero-based row chosen while the pet was tired
    engine::Transform* tempTransform = nullptr;

    void OnEnable() override;
    void Update() override;

    void ButtonClicked(int buttonOrderNumber);
    void DrinkedEnergyPotion();
    void XButtonClicked();
    void BackButtonClicked();

private:
    // Loads a game's scene now; a game whose scene is not in the build stays in the menu.
    void StartGame(int row0);
    ControlFlow* Flow();
    ui::PanelInput picker_;
};
