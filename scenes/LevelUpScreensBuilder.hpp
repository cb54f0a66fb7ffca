#pragma once
// Fills the three level-up panels of the house: the level-up screen (2), the one
// past the item levels (12) and the growth screen (16).
namespace engine {
class Engine;
}

namespace scenes {

struct HouseRefs;
struct HudRefs;
struct PetRefs;

void BuildLevelUpScreens(engine::Engine& e, const HouseRefs& house, const HudRefs& hud, const PetRefs& pet);

}  // namespace scenes
