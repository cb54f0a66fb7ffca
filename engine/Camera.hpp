#pragma once
// A camera: what part of the world the screen shows. The camera looks along its
// forward axis (+z unrotated); screen points are pixels, origin bottom left.
#include <optional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;             // cameras draw in increasing depth
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    bool clearColor = true;      // false: draws over lower cameras
    Rect viewport{0, 0, 1, 1};   // normalised screen rect
    unsigned cullingMask = 0xffffffffu;  // layers drawn

    // The first enabled camera tagged "MainCamera".
    static Camera* main();

    float aspect() const;
    Rect pixelRect() const;
    // Screen point (x, y in pixels, z = distance in front of the camera) to world.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World point to screen pixels; z = distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Mat4 ViewMatrix() const;
};

}  // namespace engine
