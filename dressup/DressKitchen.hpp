#pragma once
// The kitchen's decoration: fridges, windows and kitchen elements as objects; floor, wall and table top as textures.
#include <string>
#include <vector>

#include "dressup/RoomCatalogue.hpp"

class DressKitchen : public RoomCatalogue {
public:
    enum class Type { Fridge = 0, Window = 1, Floor = 2, Wall = 3, Table = 4, KElements = 5 };
    std::string pathToResourcesFloor = "Rooms/Floors/";
    std::string pathToResourcesTable = "Rooms/KitchenTables/";
    std::string pathToResourcesWall = "Rooms/Wallpapers/";
    DressKitchen();
    std::vector<std::pair<int, std::vector<int>>> CreationOrder() const override;
};
