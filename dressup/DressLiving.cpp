/*
 * Fills in what RoomCatalogue works from: the key prefixes, a palette per rug, and five categories
 * in the order of Type.
 */
#include "dressup/DressLiving.hpp"

DressLiving::DressLiving() {
    label = "living room";
    activeKeyPrefix = "livingActive";
    seenKeyPrefix = "LivingSeen";
    boughtKeyPrefix = "boughtLiving";
    colourKeyPrefix = "colorActiveLivingC2E";
    palettes = Palettes::PerRug;
    types = {{"Rug", "", true}, {"Floor", pathToResourcesFloor, false}, {"Wall", pathToResourcesWall, false}, {"GameConsole", "", false}, {"DentistConsole", "", false}};
}
