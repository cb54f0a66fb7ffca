/*
 * Switches the on-screen controls from room to room by hiding them all before the one wanted entry
 * is activated. SwitchRoom drops numbers outside the array before TurnOnRoom runs.
 */
#include "ui/ControlRoomsInterface.hpp"

#include "engine/GameObject.hpp"

ControlRoomsInterface::ControlRoomsInterface() {
    Expose("SwitchRoom", &ControlRoomsInterface::SwitchRoom);
    Expose("RoomsOff", &ControlRoomsInterface::RoomsOff);
}

void ControlRoomsInterface::SwitchRoom(int room) {
    if (room < 0 || room >= kRoomCount) return;
    TurnOnRoom(room);
}

void ControlRoomsInterface::TurnOnRoom(int type) {
    // Called directly with a number outside 0 to 12, this leaves all controls hidden.
    RoomsOff();
    if (type >= 0 && type < kRoomCount)
        if (auto* g = RoomsInterface[std::size_t(type)]) g->SetActive(true);
}

void ControlRoomsInterface::RoomsOff() {
    for (auto* g : RoomsInterface)
        if (g) g->SetActive(false);
}
