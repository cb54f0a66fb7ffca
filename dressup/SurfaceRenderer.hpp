#pragma once
// Draws a room surface (floor, wall, table top, sheets) from its shared material:
// the material's texture repeated xTiling by yTiling times over the surface's
// area. The tiles are redone only when the material changes.
#include <memory>
#include <vector>

#include "dressup/CatalogueTypes.hpp"
#include "engine/Component.hpp"

namespace engine {
class SpriteRenderer;
}

class SurfaceRenderer : public engine::Component {
public:
    std::shared_ptr<SurfaceMaterial> material;
    engine::Vec2 area{1, 1};
    int sortingOrder = 1;

    void Start() override { Refresh(); }
    void LateUpdate() override {
        if (material && material->version != drawnVersion_) Refresh();
    }
    // Lays the tiles out for the material as it is now.
    void Refresh();
    int tileCount() const { return int(tiles_.size()); }

private:
    int drawnVersion_ = -1;
    std::vector<engine::SpriteRenderer*> tiles_;
};
