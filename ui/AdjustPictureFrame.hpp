#pragma once
// The photo screen's frame: its sides stand at the edges of the picture as the
// screen shows it, and its border takes the last photo's proportions.
#include "engine/Component.hpp"

namespace engine {
class Transform;
}

class AdjustPictureFrame : public engine::Component {
public:
    static constexpr float kSideFactor = 2.87f;
    engine::Transform* leftFrame = nullptr;
    engine::Transform* rightFrame = nullptr;
    engine::Transform* scalableFrame = nullptr;
    void Awake() override;
    // Where the sides stand for a screen of that size.
    static float SideFor(int screenWidth, int screenHeight);
};
