#pragma once
// The contact end of a dentist's tool. Each frame it finds the spots (objects
// tagged "caries") whose colliders its own contact collider overlaps in the
// picture's plane, and tells a spot when a contact starts and when it ends; the
// spot decides whether the tool is the one that treats it.
#include <cstdint>
#include <set>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class Collider;
}

class DDevCol : public engine::Component {
public:
    enum class DeviceType { type0 = 0, type1 = 1, type2 = 2, type3 = 3 };

    // ---- scene data ----
    DeviceType Dtype = DeviceType::type0;
    engine::Collider* contact = nullptr;  // the tool's tip; picking uses its other collider

    void LateUpdate() override;
    void OnDisable() override;

    // The extent of a collider in the picture's plane (x, y of its corners in the world).
    // A sphere keeps its round outline, so two round ones meet only when their
    // centres are closer than their radii together.
    struct Extent {
        float minX, minY, maxX, maxY;
        bool round = false;
        bool Overlaps(const Extent& o) const {
            if (round && o.round) {
                const float dx = (minX + maxX - o.minX - o.maxX) / 2, dy = (minY + maxY - o.minY - o.maxY) / 2;
                const float r = (maxX - minX + o.maxX - o.minX) / 2;
                return dx * dx + dy * dy <= r * r;
            }
            return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
        }
    };
    static bool ExtentOf(const engine::Collider& c, Extent& out);

    const std::set<std::uint64_t>& touching() const { return touching_; }

private:
    void EndAll();
    std::set<std::uint64_t> touching_;  // ids of the spot objects touched last frame
};
