#pragma once
// The kitchen (object "1 Kitchen"): food and potions dragged from the carousel to
// the pet's mouth. A potion dropped near enough is always drunk; food is eaten
// only by a pet that is neither full, sick nor in need of the toilet. The arrows
// turn the carousel, a button opens the potion shop, and the bubble checks ask
// only for the sick and toilet bubbles.
#include <vector>

#include "engine/Math.hpp"
#include "rooms/RoomFrame.hpp"

namespace engine {
class Animator;
}
class KontrolaHraneNova;

class KitchenMain : public RoomFrame {
public:
    static constexpr float kDropDistance = 0.85f;
    static constexpr float kDragDepth = 10;
    static constexpr int kEatSound = 2, kMagicSound = 5, kPlateSound = 6;
    static constexpr double kMagicDelay = 0.3, kPlateDelay = 0.2;

    KitchenMain();

    std::vector<engine::Transform*> foodSlots;
    engine::Transform* selectedFood = nullptr;
    engine::Vec3 pocetnaPozHrana{};
    engine::Vec3 pocetnaLOKPozHrana{};
    bool poceoHrana = false;
    engine::Transform* pozicijaUsta = nullptr;
    float razdaljinaOdUsta = 0;
    engine::Transform* potionsButton = nullptr;
    engine::Transform* strelicaLevo = nullptr;
    engine::Transform* strelicaDesno = nullptr;
    std::vector<engine::Animator*> tanjiriAnim;
    std::vector<engine::GameObject*> efekatStvaranjaHrane;
    engine::Transform* kontrolaHrane = nullptr;
    engine::Transform* ControlFlow = nullptr;

    void Update() override;

    // The achievement a dropped item counts, by its name: the message and the slot
    // argument (-1: none), or an empty message for none.
    struct Achievement {
        const char* message;
        int slot;
    };
    static Achievement AchievementFor(const std::string& name);

protected:
    void ChooseBubble() override;
    bool BubblesSuspended() const override { return poceoHrana; }
    bool IsTapTarget(engine::GameObject* g) const override;
    void Tapped(engine::GameObject* g) override;
    bool RearmBubblesOnShow() const override { return false; }

private:
    KontrolaHraneNova* Carousel() const;
    void Press();
    void Drop();
    void Return();
    void TurnLeft();
    void TurnRight();
    engine::Task PlaySoundAfter(int sound, double seconds);
};
