#pragma once
// What the five catalogue screens share: press-and-release picking of their buttons,
// the back key, the select button's state and action (select, buy, refuse), the
// per-category badges, the highlight, the item's name, the coins button and the
// way out. Every way out stores the seen and bought marks and shows the chosen
// items again, so no unchosen preview stays on the pet or in a room.
#include <vector>

#include "dressup/CatalogueTypes.hpp"
#include "engine/Component.hpp"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine
class Catalogue;
class SelectButtonInterface;
class SliderClickerRotational;
class ControlFlow;
class CoinsController;

class CatalogueScreen : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    enum class NextOrPrev { next = 0, previous = 1 };

    CatalogueScreen();

    std::vector<engine::GameObject*> btn;  // the category buttons, btn0 ...
    engine::GameObject* btnLeft = nullptr;
    engine::GameObject* btnRight = nullptr;
    engine::GameObject* btnSelect = nullptr;
    engine::GameObject* btnCoins = nullptr;
    engine::GameObject* btnExit = nullptr;
    SliderClickerRotational* coloringScript = nullptr;
    engine::GameObject* forColoring = nullptr;
    std::vector<engine::GameObject*> activeButtons;
    std::vector<engine::GameObject*> newItemBadges;
    engine::TextMesh* ElementName = nullptr;
    engine::TextMesh* ElementNameFront = nullptr;
    engine::TextMesh* coinsLabel = nullptr;  // the wallet, on the coins button
    ControlFlow* controlFlow = nullptr;
    CoinsController* ControlCoins = nullptr;
    int activeButtonIndex = 0;
    engine::Transform* tempTransform = nullptr;

    virtual Catalogue* logic() const = 0;

    void SetAppropriateSelectButton();
    void SetSelectButton(SelectButtonType type);
    void ClickedSelectedButton();
    void CheckNewElements();
    void ButtonSetActive(int buttonIndex);
    void SetElementText(const std::string& text);
    void DeactivateColoringButtons();
    void Exit();
    void CoinsStep();

    void Update() override;
    void OnDisable() override;

protected:
    // The way back to the room (each screen its own).
    virtual void Leave() = 0;
    // A button's action after its click sound.
    virtual void Pressed(engine::GameObject* button) = 0;
    // Opens the wheel for an item's colours (at least two, as the screens ask).
    void OpenWheel(const std::vector<engine::Color>& colours, int current);
    int ButtonIndex(engine::GameObject* g) const;

private:
    // Letters a name plate holds at the full text size.
    static constexpr int kNameFits = 20;
    float nameSize_ = 0;
    engine::GameObject* ButtonUnder() const;
    SelectButtonInterface* select() const;
};
