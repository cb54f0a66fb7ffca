#pragma once
// The kitchen's decoration screen; it leaves through the kitchen.
#include "dressup/RoomDecorInterface.hpp"

class KitchenDecorInterface : public RoomDecorInterface {
protected:
    void Leave() override;
};
