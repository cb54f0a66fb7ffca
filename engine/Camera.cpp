/*
 * Maps points between screen pixels and the world for orthographic and perspective cameras. Both
 * directions go through the viewport's pixel rectangle and a -1..1 position inside it, scaled by
 * half the view's width and height. They must keep using the same rectangle and half sizes, or a
 * point would not come back to where it started.
 */
#include "engine/Camera.hpp"

#include <cmath>

#include "engine/Engine.hpp"

namespace engine {

Camera* Camera::main() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    for (GameObject* g : e->FindGameObjectsWithTag("MainCamera"))
        if (auto* c = g->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

Rect Camera::pixelRect() const {
    const Engine& e = engine();
    float w = float(e.screenWidth()), h = float(e.screenHeight());
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::ViewMatrix() const { return transform().worldToLocalMatrix(); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Rect r = pixelRect();
    // In a rectangle 800 pixels wide starting at 0, x = 600 gives 0.5. An empty rectangle gives
    // the centre instead of dividing by zero.
    float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;   // -1..1
    float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
        halfW = halfH * aspect();
        Vec3 local{nx * halfW, ny * halfH, screen.z};
        return transform().TransformPoint(local);
    }
    // The visible half height grows with depth: at 60 degrees and depth 10 it is about 5.77 units.
    halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad) * screen.z;
    halfW = halfH * aspect();
    Vec3 local{nx * halfW, ny * halfH, screen.z};
    // Only rotation and position: scale of a camera does not change its view.
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Rect r = pixelRect();
    Vec3 local = orthographic ? transform().InverseTransformPoint(world)
                              : transform().rotation().Inverse() * (world - transform().position());
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
    } else {
        // The tiny depth avoids a division by zero. Behind the camera local.z is negative, which
        // mirrors x and y, so callers need to look at the sign of the returned z.
        halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad) * (local.z != 0 ? local.z : 1e-6f);
    }
    halfW = halfH * aspect();
    float nx = halfW != 0 ? local.x / halfW : 0;
    float ny = halfH != 0 ? local.y / halfH : 0;
    return {r.x + (nx + 1) * 0.5f * r.width, r.y + (ny + 1) * 0.5f * r.height, local.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    if (orthographic) {
        Vec3 a = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        return {a, transform().forward().Normalized()};
    }
    Vec3 origin = transform().position();
    // Any positive depth gives the same direction once normalised; depth 0 would give the origin
    // itself and no direction.
    Vec3 p = ScreenToWorldPoint({screen.x, screen.y, 1});
    return {origin, (p - origin).Normalized()};
}

}  // namespace engine
