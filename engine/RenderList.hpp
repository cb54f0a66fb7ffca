#pragma once
// What each camera shows this frame, in drawing order: sprites, texts and
// particles of shown objects, sorted by layer, order and distance.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class Engine;
class Camera;
class Component;
class Transform;
class GameObject;
class SpriteRenderer;
class TextMesh;
class ParticleSystem;
class ClipRect;

struct DrawItem {
    enum class Kind { Sprite, Text, Particles } kind = Kind::Sprite;
    const SpriteRenderer* sprite = nullptr;
    const TextMesh* text = nullptr;
    const ParticleSystem* particles = nullptr;
    Mat4 world;        // object to world
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;   // distance in front of the camera
    // Drawn only inside `clip` (world x and y) when a clip rectangle holds the object.
    bool clipped = false;
    Rect clip;
};

struct CameraView {
    const Camera* camera = nullptr;
    std::vector<DrawItem> items;
};

// Cameras in increasing depth, each with its items back to front.
std::vector<CameraView> CollectRenderList(const Engine& engine);

// A backend keeps one of these, so each frame reuses the last frame's room.
class RenderList {
public:
    const std::vector<CameraView>& Collect(const Engine& engine);
    const std::vector<CameraView>& views() const { return views_; }

private:
    struct Shown {
        const Component* component;
        unsigned layerBit;
        RenderKind kind;             // a component's kind is fixed when it is added
        const Transform* transform;  // and so is the object it is on
        int clip;                    // in clips_, or -1
    };
    // A clip rectangle over part of the tree, and the one it lies in (-1: none).
    struct Clip {
        const ClipRect* rect;
        int outer;
    };
    // What the drawing order looks at, small enough to sort in place of the items.
    struct SortKey {
        int sortingLayer;
        int sortingOrder;
        float depth;
        std::uint32_t index;  // walk order (in shown_), so equal keys keep it
        const Mat4* world;    // the object's world matrix, as kept by its transform
    };
    void Walk(const GameObject* g, int clip);
    std::vector<CameraView> views_;
    std::vector<SortKey> keys_;
    // Each camera's drawing order of the last frame, as places in its walk order: a
    // frame like the last one is checked against it instead of sorted again.
    std::vector<std::vector<std::uint32_t>> lastOrder_;
    std::vector<const Camera*> cams_, walkedCams_;
    std::vector<Shown> shown_;
    std::vector<Clip> clips_;
    std::vector<Rect> clipRects_;  // this frame's world rectangle of each clip, cut by the outer ones
    // The engine's structure when shown_ and walkedCams_ were walked (0: never).
    std::uint64_t walkedVersion_ = 0;
};

}  // namespace engine
