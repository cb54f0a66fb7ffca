#pragma once
// Shows the 3D content of one room of the house (rooms 0 to 12, as ConstSet::Rooms).
#include <array>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class ControlRooms : public engine::Component {
public:
    static constexpr int kRoomCount = 13;

    ControlRooms();

    // Scene references; missing entries are skipped.
    std::array<engine::GameObject*, kRoomCount> rooms3D{};
    engine::GameObject* accessoriesLivingRoom = nullptr;  // shown with room 0 or 4 only
    engine::GameObject* avatarRootParent = nullptr;       // the pet's root

    // 0 to 12 -> RoomOn; any other value is ignored.
    void SwitchRoom(int room);
    // Shows `type` alone; the pet is hidden in the editors and the wardrobe (4 to 8).
    void RoomOn(int type);
    // Every room and the living-room accessories hidden.
    void RoomsOff();
    // RoomsOff and the pet hidden too.
    void AllRoomsOff();
    // Every room but `type` hidden (all of them for a type outside 0 to 12).
    void AllRoomsOffExcept(int type);
};
