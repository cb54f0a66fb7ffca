/*
 * Moves the camera to a fresh random offset around a place captured on enable, and puts it back on
 * disable. The flag zapamceno_ tells whether a captured place exists, so nothing moves the camera
 * without one.
 */
#include "minigames/monkeys/CameraShake.hpp"

#include "engine/Transform.hpp"

void CameraShake::OnEnable() {
    if (!camTransform) return;
    originalPos = camTransform->localPosition();
    zapamceno_ = true;
}

void CameraShake::OnDisable() {
    if (camTransform && zapamceno_) camTransform->SetLocalPosition(originalPos);
    zapamceno_ = false;
}

void CameraShake::Update() {
    if (!camTransform || !zapamceno_) return;
    std::uniform_real_distribution<float> d(-1, 1);
    engine::Vec3 p;
    // Points are redrawn until one falls inside the unit ball; (0.9, 0.9, 0) has squared length
    // 1.62 and is rejected.
    do p = {d(rng_), d(rng_), d(rng_)};
    while (p.x * p.x + p.y * p.y + p.z * p.z > 1);
    camTransform->SetLocalPosition({originalPos.x + p.x * shakeVrednost, originalPos.y + p.y * shakeVrednost,
                                    originalPos.z + p.z * shakeVrednost});
}
