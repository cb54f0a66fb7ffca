#pragma once
// Shows exactly one full-screen panel of the main scene, in the slot of its type,
// and remembers the panel a level-up interrupted.
#include <array>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class FullScreenController : public engine::Component {
public:
    enum class type {
        Settings = 0, HowToPlay = 1, LevelUp = 2, LevelInfo = 3, MiniGames = 4, LegalSupport = 5, CoinsShop = 6,
        ShareImage = 7, Language = 8, FoodShop = 9, Privacy = 10, Credits = 11, LevelUpAboveMax = 12, LoadGame = 13,
        SaveGame = 14, LevelUpGrow = 16, Subscribe = 17, WheelOfFortune = 19
    };
    static constexpr int kSlots = 20;

    FullScreenController();

    std::array<engine::GameObject*, kSlots> fullScreen{};  // slots 15 and 18 stay empty
    int prethodniFullScreen = 0;

    // Panel `type` alone; a type outside 0..19 hides every panel and shows none.
    void ShowFullScreen(int type);
    void ShowPreviousFullScreen();
    // Every panel hidden and the game at normal speed.
    void FullScreenOff();
    // The panel of a slot, if the scene has one there.
    engine::GameObject* Panel(int type) const;
};
