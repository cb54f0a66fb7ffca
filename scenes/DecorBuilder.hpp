#pragma once
// The wardrobe and the four room catalogues of the house, built from their
// authored content: the wardrobe's pieces on the pet (and on the two pets of the
// dressing room), each room's objects and surfaces in the care room and in its
// decoration editor's copy of the room, the rug palettes, and the HUD badges.
#include <array>

#include "engine/Engine.hpp"

class DressCharacter;
class DressLiving;
class DressKitchen;
class DressBathRoom;
class DressBedRoom;
class ControlRooms;
class ControlRoomsInterface;
class ControlFlow;
class CoinsController;
class CatalogueScreen;

namespace scenes {

struct HouseRefs;
struct PetRefs;
struct HudRefs;

// The four room catalogues and, in the house, their editors' copies of the rooms.
struct RoomCatalogues {
    DressLiving* living = nullptr;
    DressKitchen* kitchen = nullptr;
    DressBathRoom* bathroom = nullptr;
    DressBedRoom* bedroom = nullptr;
    std::array<engine::GameObject*, 4> editorRooms{};
};

struct DecorRefs {
    DressCharacter* wardrobe = nullptr;
    DressLiving* living = nullptr;
    DressKitchen* kitchen = nullptr;
    DressBathRoom* bathroom = nullptr;
    DressBedRoom* bedroom = nullptr;
    // Rooms 4 to 8 of the navigator: the four editors' rooms and the dressing room.
    std::array<engine::GameObject*, 5> editorRooms{};
    engine::GameObject* dressingPet = nullptr;  // the pet of the dressing room
    engine::GameObject* wardrobeBadge = nullptr;
    std::array<engine::GameObject*, 4> roomBadges{};  // living, kitchen, bathroom, bedroom
    // The editors' controls (rooms 4 to 8), shown by the navigator.
    std::array<engine::GameObject*, 5> screens{};
    std::array<CatalogueScreen*, 5> screenLogic{};
};

// The care rooms as the house draws them: each room's walls, floor and objects are
// its catalogue's chosen items (the player's, else the catalogue's first choice).
// Without editors or wardrobe, for a scene that shows the house's rooms without
// letting the player change them (the tutorial).
RoomCatalogues BuildRoomLooks(engine::Engine& e, HouseRefs& house);
// Needs the rooms, the pet and the HUD.
DecorRefs BuildCatalogues(engine::Engine& e, HouseRefs& house, const PetRefs& pet, const HudRefs& hud);
// Rooms 4 to 8 of the navigator.
void WireEditorRooms(const DecorRefs& decor, ControlRooms* rooms);
// The five editors' screens as the controls of rooms 4 to 8, and the HUD's
// dress-up and decoration buttons.
void BuildDecorScreens(engine::Engine& e, DecorRefs& decor, const HouseRefs& house, const HudRefs& hud,
                       ControlFlow* flow, engine::Transform* needModel, CoinsController* wallet,
                       ControlRoomsInterface* controls);

}  // namespace scenes
