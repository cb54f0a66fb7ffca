#pragma once
// The bathroom's decoration screen, with the colour wheel for its rugs; it leaves
// through the bathroom.
#include "dressup/RoomDecorInterface.hpp"

class BathroomDecorInterface : public RoomDecorInterface {
public:
    BathroomDecorInterface();

protected:
    void Leave() override;
};
