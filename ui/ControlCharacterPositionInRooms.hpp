#pragma once
// Places and sizes the pet for the room it is in and its growth size (1 to 6).
#include <array>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class Transform;
}

class ControlCharacterPositionInRooms : public engine::Component {
public:
    static constexpr int kSizes = 6;

    ControlCharacterPositionInRooms();

    engine::Transform* AvatarParent = nullptr;
    // By growth size 1..6 (index 0 is size 1).
    std::array<engine::Vec3, kSizes> scale{{{0.86f, 0.86f, 1}, {0.9f, 0.9f, 1}, {0.95f, 0.95f, 1},
                                            {1, 1, 1}, {1.06f, 1.06f, 1}, {1.12f, 1.12f, 1}}};
    // Living room and bathroom, kitchen, bedroom; by growth size.
    std::array<engine::Vec3, kSizes> defaultPosition{};
    std::array<engine::Vec3, kSizes> kitchenPosition{};
    std::array<engine::Vec3, kSizes> bedroomPosition{};
    int temproomType = 0;  // the last care room placed for

    // Places the pet for the living room.
    void Start() override;

    // Local scale for ConstSet::size; a size outside 1..6 keeps the scale.
    void CheckScale();
    // Scale, then for the care rooms 0..3 the position by size; 4..12 scale only.
    void RoomOn(int type);
    // 0..3 -> RoomOn; 4..12 -> CheckScale; anything else nothing.
    void SwitchRoom(int room);
    int GetRoom() const { return temproomType; }
};
