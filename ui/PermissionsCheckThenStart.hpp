#pragma once
// The main scene's start gate. On the first start of the app without the
// microphone permission it shows one of the two microphone pre-prompts and holds
// the scene's content back; otherwise the content starts at once.
#include <functional>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class PermissionsCheckThenStart : public engine::Component {
public:
    static constexpr int kMainScene = 1;
    static constexpr const char* kFunnelKey = "ftu1_30_mic_allow_imp";

    PermissionsCheckThenStart();

    // The scene's other roots, which start together with the first child.
    std::vector<engine::GameObject*> content;
    // 0 or 1, which prompt to show: a fair coin unless a test fixes it (the gate
    // decides while its scene is being set up, before a test could reach it).
    static std::function<int()> draw;

    void OnEnable() override;
    void ImaPermisijuMikrofon();
    void NemaPermisijuMikrofon();

private:
    void ShowContent();
    void HoldContent();
};
