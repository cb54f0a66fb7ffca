#pragma once
// Shows the on-screen controls of one room (rooms 0 to 12, as ConstSet::Rooms).
#include <array>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class ControlRoomsInterface : public engine::Component {
public:
    static constexpr int kRoomCount = 13;

    ControlRoomsInterface();

    std::array<engine::GameObject*, kRoomCount> RoomsInterface{};

    // 0 to 12 -> TurnOnRoom; any other value is ignored.
    void SwitchRoom(int room);
    // Every room's controls hidden, then those of `type` shown.
    void TurnOnRoom(int type);
    void RoomsOff();
    void AllRoomsOff() { RoomsOff(); }
};
