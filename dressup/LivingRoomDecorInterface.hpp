#pragma once
// The living room's decoration screen, with the colour wheel for its rugs; it leaves
// through the living room.
#include "dressup/RoomDecorInterface.hpp"

class LivingRoomDecorInterface : public RoomDecorInterface {
public:
    LivingRoomDecorInterface();

protected:
    void Leave() override;
};
