#pragma once
// The care objects of the kitchen, the bathroom and the bedroom: the food carousel
// with its items, the toilet, brush, shower and towels, the lamp, the night and the
// skip-sleep dialog; and the wiring of their room controllers to the pet, the need
// model and the navigator once those exist.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

struct HouseRefs;
struct PetRefs;

// Adds the care objects and controllers to the rooms (built hidden).
void BuildCareRooms(engine::Engine& e, HouseRefs& house);
// Hands the rooms and their controllers the bubbles, the need model, the pet, the navigator
// and the loading screen.
void WireCareRooms(engine::Engine& e, const HouseRefs& house, const PetRefs& pet, engine::GameObject* controlFlow,
                   engine::GameObject* needs);

}  // namespace scenes
