#pragma once
// A loading screen: the first time its object is shown it loads ConstSet::sceneIndexToLoad
// in the background and shows the progress on its bar. Run from a scene above 2
// (the mini-games, the tutorial, the brushing room, the entry scene) it goes to the
// house instead, or once, for a first-time player, to the tutorial.
#include "engine/Component.hpp"
#include "engine/Scenes.hpp"

namespace engine {
class GameObject;
class Transform;
}

class Loader : public engine::Component {
public:
    static constexpr int kMainScene = 1;
    static constexpr int kTutorialScene = 11;
    static constexpr float kFullBar = 4;  // bar scale at progress 1

    engine::Transform* loader_bar = nullptr;
    engine::GameObject* Ugasi = nullptr;         // optional: hidden when loading starts
    engine::GameObject* GPlaySkripta = nullptr;  // optional: shown when loading starts
    engine::AsyncOperationPtr async;
    float procenat = 0;

    void OnEnable() override;
    void Update() override;

    // Applies the routing rule for a load started in `activeScene`; returns the target.
    static int Route(int activeScene);

private:
    bool started_ = false;
};
