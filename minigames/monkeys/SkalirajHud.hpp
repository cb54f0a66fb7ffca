#pragma once
// Fits the HUD to the screen when it is shown: the pinned plates move to the
// screen's side edges and the left ones and the pause button scale with the
// screen's shape.
#include "engine/Component.hpp"

namespace engine {
class Camera;
class Transform;
}

class SkalirajHud : public engine::Component {
public:
    engine::Camera* GlavnaKamera = nullptr;
    engine::Transform* ZalepiDesno = nullptr;
    engine::Transform* ZalepiLevoCoins = nullptr;
    engine::Transform* ZalepiLevoScore = nullptr;
    engine::Transform* PauzaSkale = nullptr;

    void OnEnable() override;
    // The scale for a screen of that size.
    static float Skala(float sirina, float visina) { return sirina / visina * 1.3333334f; }
};
