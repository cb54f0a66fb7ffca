/*
 * Looks the holder up anew on each call; null without a main camera or the component.
 */
#include "ui/MediatorAnimatorController.hpp"

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"

MediatorAnimatorController* MediatorAnimatorController::Find() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->gameObject().GetComponent<MediatorAnimatorController>() : nullptr;
}
