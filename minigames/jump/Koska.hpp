#pragma once
// A bone: taken at once when the jumper touches it, or, reached by the magnet,
// it flies to the jumper along a curve and is taken when it arrives.
#include "engine/Component.hpp"
#include "engine/Transform.hpp"

class KontrolaPlatformiNaSceni;

class Koska : public engine::Component {
public:
    engine::Transform* Kuche = nullptr;
    KontrolaPlatformiNaSceni* holder = nullptr;
    bool PokupioTeBre = false;
    float StartX = 0, StartY = 0, ControllX = 0, ControllY = 0, EndX = 0, EndY = 0;
    float CurveX = 0, CurveY = 0;
    float BezierTime = 0;

    void PokupioTe(engine::Transform* target);
    void OnEnable() override;
    void Update() override;
};
