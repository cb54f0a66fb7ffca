/*
 * Switches the house's 3D rooms by activating one scene object and deactivating the others; the
 * living-room accessories and the pet's root follow from the room number. SwitchRoom filters the
 * number and RoomOn does the work.
 */
#include "ui/ControlRooms.hpp"

#include "engine/GameObject.hpp"

namespace {
void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

ControlRooms::ControlRooms() {
    Expose("SwitchRoom", &ControlRooms::SwitchRoom);
    Expose("RoomsOff", &ControlRooms::RoomsOff);
    Expose("AllRoomsOff", &ControlRooms::AllRoomsOff);
}

void ControlRooms::SwitchRoom(int room) {
    if (room < 0 || room >= kRoomCount) return;
    RoomOn(room);
}

void ControlRooms::RoomOn(int type) {
    Show(accessoriesLivingRoom, type == 0 || type == 4);
    AllRoomsOffExcept(type);
    // Rooms 0 to 3 and 9 to 12 keep the pet. A number outside the range, such as -1, shows it too,
    // although no room is on then.
    Show(avatarRootParent, type < 4 || type > 8);
    if (type >= 0 && type < kRoomCount) Show(rooms3D[std::size_t(type)], true);
}

void ControlRooms::AllRoomsOffExcept(int type) {
    for (int i = 0; i < kRoomCount; ++i)
        if (i != type) Show(rooms3D[std::size_t(i)], false);
}

void ControlRooms::RoomsOff() {
    for (auto* r : rooms3D) Show(r, false);
    Show(accessoriesLivingRoom, false);
}

void ControlRooms::AllRoomsOff() {
    RoomsOff();
    Show(avatarRootParent, false);
}
