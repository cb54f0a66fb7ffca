#pragma once
// The bathroom's decoration: toilets, towels and rugs (one palette shared by every rug) as objects; ceramic floor and wall as textures.
#include <string>

#include "dressup/RoomCatalogue.hpp"

class DressBathRoom : public RoomCatalogue {
public:
    enum class Type { Toilets = 0, Towels = 1, Rugs = 2, Floor = 3, Wall = 4 };
    std::string pathToResourcesFloor = "Rooms/Ceramics/";
    std::string pathToResourcesWall = "Rooms/Wallpapers/";
    DressBathRoom();
};
