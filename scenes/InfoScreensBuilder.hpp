#pragma once
// Fills the information panels: legal and support (5), credits (11), how to play
// (1) and privacy (10), each with its rows in a swipe list and a back button.
#include <array>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// The settings naming the addresses of the credits screen's two link buttons.
inline constexpr const char* kLicenceAddressSetting = "credits_licence_url";
inline constexpr const char* kMusicCreditAddressSetting = "credits_music_url";

void BuildInfoScreens(engine::Engine& e, const std::array<engine::GameObject*, 20>& panels);

}  // namespace scenes
