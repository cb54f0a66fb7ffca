#pragma once
// The edge-pinning family: each keeps its object at the left or right screen edge
// (plus or minus an offset), at start and each time it is shown but the first.
#include <optional>

#include "core/ConstSet.hpp"
#include "engine/Component.hpp"

namespace engine {
class Camera;
}

class AlignEdge : public engine::Component {
public:
    engine::Camera* mainCamera = nullptr;
    float xPos = 0;
    bool first = true;

    void Start() override;
    void OnEnable() override;
    // Moves the object to its edge now.
    void Align();

    // How much wider than 9:16 the screen shape is, for the adjustable offsets.
    static std::optional<float> ShapeFactor(ConstSet::Ratio r);

protected:
    virtual bool RightEdge() const = 0;
    // The x to take, given the edge; nothing leaves the object where it is.
    virtual std::optional<float> Target(float edge) const = 0;
};

class AlignLeft : public AlignEdge {
protected:
    bool RightEdge() const override { return false; }
    std::optional<float> Target(float edge) const override { return edge; }
};

class AlignLeftWithOffset : public AlignEdge {
public:
    float offset = 0;
protected:
    bool RightEdge() const override { return false; }
    std::optional<float> Target(float edge) const override { return edge + offset; }
};

class AlignLeftAdjustable : public AlignEdge {
public:
    float offsetFor9_16 = 0;
protected:
    bool RightEdge() const override { return false; }
    std::optional<float> Target(float edge) const override;
};

class AlignRight : public AlignEdge {
protected:
    bool RightEdge() const override { return true; }
    std::optional<float> Target(float edge) const override { return edge; }
};

class AlignRightWithOffset : public AlignEdge {
public:
    float offset = 0;
protected:
    bool RightEdge() const override { return true; }
    std::optional<float> Target(float edge) const override { return edge - offset; }
};

class AlignRightAdjustable : public AlignEdge {
public:
    float offsetFor9_16 = 0;
protected:
    bool RightEdge() const override { return true; }
    std::optional<float> Target(float edge) const override;
};
