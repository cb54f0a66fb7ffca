#pragma once
// Fills the information panels: legal and support (5), credits (11), how to play
// (1) and privacy (10), each with its rows in a swipe list and a back button.
#include <array>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// The addresses the credits screen's two link buttons open.
inline constexpr const char* kLicenceAddress = "https://creativecommons.org/licenses/by/3.0/";
inline constexpr const char* kMusicCreditAddress = "https://vellop.game/credits/music";

void BuildInfoScreens(engine::Engine& e, const std::array<engine::GameObject*, 20>& panels);

}  // namespace scenes
