#include "dressup/DressBedRoom.hpp"

DressBedRoom::DressBedRoom() {
    label = "bedroom";
    activeKeyPrefix = "bedroomActive";
    seenKeyPrefix = "BedroomSeen";
    boughtKeyPrefix = "boughtBedroom";
    colourKeyPrefix = "";
    palettes = Palettes::None;
    types = {{"Bed", "", false}, {"Lamp", "", false}, {"Decoration", "", false}, {"Floor", pathToResourcesFloor, false}, {"Wall", pathToResourcesWall, false}, {"SheetsAndPillow", pathToResourcesSheets, false}};
}

// The orders the item lists have always been shown in; stored indices refer to them.
std::vector<std::pair<int, std::vector<int>>> DressBedRoom::CreationOrder() const {
    return {
        {0, {8, 7, 2, 3, 5, 6, 9, 4, 1, 0}},
    };
}
