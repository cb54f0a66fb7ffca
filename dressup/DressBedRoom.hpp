#pragma once
// The bedroom's decoration: beds, lamps and decorations as objects; floor, wall and the bed's sheets and pillow as textures.
#include <string>
#include <vector>

#include "dressup/RoomCatalogue.hpp"

class DressBedRoom : public RoomCatalogue {
public:
    enum class Type { Bed = 0, Lamp = 1, Decoration = 2, Floor = 3, Wall = 4, SheetsAndPillow = 5 };
    std::string pathToResourcesFloor = "Rooms/Floors/";
    std::string pathToResourcesWall = "Rooms/Wallpapers/";
    std::string pathToResourcesSheets = "Rooms/Sheets/";
    DressBedRoom();
    std::vector<std::pair<int, std::vector<int>>> CreationOrder() const override;
};
