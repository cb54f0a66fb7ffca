#pragma once
// The slide of one of the photo screen's two pictures: out of the frame to a side,
// or in from a side to the middle. The pictures' slide animations set the state.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

class PicChangining : public engine::Component {
public:
    static constexpr float kSide = 7.5f;

    PicChangining();
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // 0 idle, 1 centre to left, 2 centre to right, 3 left to centre, 4 right to centre.
    int stanje = 0;
    float brzina = 3;
    engine::Vec3 pocetnapoz{};
    bool prosoStart = false;

    void IdleStanje() { stanje = 0; }
    void ODSredineNaLevo() { stanje = 1; }
    void ODSredineNaDesno() { stanje = 2; }
    void ODLevoNaSredinu();
    void ODDesnoNaSredinu();
};
