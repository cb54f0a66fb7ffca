#pragma once
// The bedroom's decoration screen; it leaves through the bedroom.
#include "dressup/RoomDecorInterface.hpp"

class BedroomDecorInterface : public RoomDecorInterface {
protected:
    void Leave() override;
};
