/*
 * Slides a picture toward a target chosen by stanje. The exposed methods set the state, the two
 * inward ones also placing the picture at its starting side, and Update eases it along each frame.
 */
#include "ui/PicChangining.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

PicChangining::PicChangining() {
    Expose("IdleStanje", &PicChangining::IdleStanje);
    Expose("ODSredineNaLevo", &PicChangining::ODSredineNaLevo);
    Expose("ODSredineNaDesno", &PicChangining::ODSredineNaDesno);
    Expose("ODLevoNaSredinu", &PicChangining::ODLevoNaSredinu);
    Expose("ODDesnoNaSredinu", &PicChangining::ODDesnoNaSredinu);
}

void PicChangining::Awake() {
    pocetnapoz = transform().localPosition();
    prosoStart = true;
}

void PicChangining::ODLevoNaSredinu() {
    transform().SetLocalPosition({-kSide, 0, 0});
    stanje = 3;
}

void PicChangining::ODDesnoNaSredinu() {
    transform().SetLocalPosition({kSide, 0, 0});
    stanje = 4;
}

void PicChangining::Update() {
    // States 3 and 4 need no branch below, as they keep the centre as target.
    if (!prosoStart || stanje == 0) return;
    engine::Vec3 target{0, 0, 0};
    if (stanje == 1) target = {-kSide, 0, 0};
    else if (stanje == 2) target = {kSide, 0, 0};
    // Each frame covers a share of the remaining distance: at speed 3 and 0.02 s that is 6
    // percent, from -7.5 to -7.05. The clamp keeps a long frame from overshooting.
    const float t = std::clamp(float(engine().time().deltaTime) * brzina, 0.0f, 1.0f);
    const engine::Vec3 at = transform().localPosition();
    transform().SetLocalPosition(at + (target - at) * t);
}

void PicChangining::OnDisable() {
    stanje = 0;
    // Before Awake the home position is still zero, so it must not be applied.
    if (prosoStart) transform().SetLocalPosition(pocetnapoz);
}
