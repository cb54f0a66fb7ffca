#pragma once
// The living room's decoration: rugs (each with its own palette), game and dentist consoles as objects; floor and wall as textures.
#include <string>

#include "dressup/RoomCatalogue.hpp"

class DressLiving : public RoomCatalogue {
public:
    enum class Type { Rug = 0, Floor = 1, Wall = 2, GameConsole = 3, DentistConsole = 4 };
    std::string pathToResourcesFloor = "Rooms/Floors/";
    std::string pathToResourcesWall = "Rooms/Wallpapers/";
    DressLiving();
};
