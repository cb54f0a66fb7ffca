/*
 * Fills in what RoomCatalogue works from: the key prefixes, one shared palette, and five
 * categories in the order of Type.
 */
#include "dressup/DressBathRoom.hpp"

DressBathRoom::DressBathRoom() {
    label = "bathroom";
    activeKeyPrefix = "bathActive";
    seenKeyPrefix = "BathroomSeen";
    boughtKeyPrefix = "boughtBathroom";
    colourKeyPrefix = "colorActiveBathC2E";
    palettes = Palettes::Shared;
    types = {{"Toilets", "", false}, {"Towels", "", false}, {"Rugs", "", true}, {"Floor", pathToResourcesFloor, false}, {"Wall", pathToResourcesWall, false}};
}
