/*
 * Turns a screen edge into a world x through the camera, lets the subclass adjust it in Target,
 * and moves only the object's x. Without a camera or a target the object stays put.
 */
#include "ui/Align.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"

// Each factor is the shape's width to height divided by 9:16; for 3:4 that is 0.75 / 0.5625 =
// 1.3333.
std::optional<float> AlignEdge::ShapeFactor(ConstSet::Ratio r) {
    switch (r) {
        case ConstSet::Ratio::_9_16: return 1.0f;
        case ConstSet::Ratio::_9_15: return 1.0666667f;
        case ConstSet::Ratio::_10_16: return 1.1111112f;
        case ConstSet::Ratio::_10_15: return 1.1851852f;
        case ConstSet::Ratio::_3_4: return 1.3333334f;
    }
    return std::nullopt;
}

void AlignEdge::Start() { Align(); }

void AlignEdge::OnEnable() {
    // The first showing comes before Start, which places the object itself.
    if (first) {
        first = false;
        return;
    }
    Align();
}

void AlignEdge::Align() {
    const engine::Camera* cam = mainCamera ? mainCamera : engine::Camera::main();
    if (!cam) return;
    const float sx = RightEdge() ? float(engine().screenWidth()) : 0.0f;
    xPos = cam->ScreenToWorldPoint({sx, 0, 0}).x;
    const auto x = Target(xPos);
    if (!x) return;
    engine::Vec3 p = transform().position();
    p.x = *x;
    transform().SetPosition(p);
}

std::optional<float> AlignLeftAdjustable::Target(float edge) const {
    const auto f = ShapeFactor(ConstSet::myRatio);
    if (!f) return std::nullopt;
    // An offset of 3 becomes 4 on a 3:4 screen, measured inwards from the left edge.
    return edge + offsetFor9_16 * *f;
}

std::optional<float> AlignRightAdjustable::Target(float edge) const {
    const auto f = ShapeFactor(ConstSet::myRatio);
    if (!f) return std::nullopt;
    // Subtracted, so a positive offset moves inwards from the right edge.
    return edge - offsetFor9_16 * *f;
}
