/*
 * Keeps the pet's parent transform matched to ConstSet::size and to the room: a care room sets
 * scale and position, while rooms 4 to 12 set only the scale and leave the pet where the last care
 * room put it.
 */
#include "ui/ControlCharacterPositionInRooms.hpp"

#include "core/ConstSet.hpp"
#include "engine/Transform.hpp"

ControlCharacterPositionInRooms::ControlCharacterPositionInRooms() {
    Expose("CheckScale", &ControlCharacterPositionInRooms::CheckScale);
    Expose("RoomOn", &ControlCharacterPositionInRooms::RoomOn);
    Expose("SwitchRoom", &ControlCharacterPositionInRooms::SwitchRoom);
}

void ControlCharacterPositionInRooms::Start() { RoomOn(int(ConstSet::Rooms::LivingRoom)); }

void ControlCharacterPositionInRooms::CheckScale() {
    const int s = ConstSet::size;
    if (!AvatarParent || s < 1 || s > kSizes) return;
    AvatarParent->SetLocalScale(scale[std::size_t(s - 1)]);
}

void ControlCharacterPositionInRooms::RoomOn(int type) {
    CheckScale();
    if (type < 0 || type > 3) return;
    temproomType = type;
    const int s = ConstSet::size;
    // CheckScale's own early return does not end this method, so the size is tested again: size 0
    // would make the index wrap around and 7 would read past the arrays.
    if (!AvatarParent || s < 1 || s > kSizes) return;
    const std::size_t i = std::size_t(s - 1);
    switch (type) {
        case 1: AvatarParent->SetLocalPosition(kitchenPosition[i]); break;
        case 3: AvatarParent->SetLocalPosition(bedroomPosition[i]); break;
        default: AvatarParent->SetLocalPosition(defaultPosition[i]); break;
    }
}

void ControlCharacterPositionInRooms::SwitchRoom(int room) {
    if (room >= 0 && room <= 3) RoomOn(room);
    else if (room >= 4 && room <= 12) CheckScale();
}
