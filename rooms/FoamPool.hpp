#pragma once
// Foam blobs made by a brush. A brushing makes thousands of them, so the pool keeps
// at most `capacity` objects under its own object and reuses the oldest one once
// they are all out: the froth near the brush stays, the memory does not grow.
#include <cstddef>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}

class FoamPool : public engine::Component {
public:
    static constexpr std::size_t kDefaultCapacity = 60;

    // ---- scene data ----
    engine::GameObject* foam = nullptr;  // the template: its sprite is copied, it stays hidden
    std::size_t capacity = kDefaultCapacity;

    // Shows a blob at a world position and rotation with an x/y scale (z 1), as a
    // child of this object; returns it.
    engine::GameObject* Make(engine::Vec3 position, engine::Quat rotation, float scaleX, float scaleY);
    // Hides every blob (they stay in the pool).
    void HideAll();

    std::size_t made() const { return blobs_.size(); }
    std::size_t shown() const;

private:
    engine::GameObject* NewBlob();
    std::vector<engine::GameObject*> blobs_;
    std::size_t next_ = 0;  // the oldest blob once the pool is full
};
