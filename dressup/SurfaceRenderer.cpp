/*
 * Fills the surface with a centred grid of sprites, one per texture repeat. Tile objects are
 * created as needed and kept for later layouts; surplus ones are only disabled.
 */
#include "dressup/SurfaceRenderer.hpp"

#include <algorithm>
#include <string>

#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"

void SurfaceRenderer::Refresh() {
    if (!material) return;
    drawnVersion_ = material->version;
    // The lower bound keeps the divisions below from dividing by zero; the upper one limits the
    // grid to 256 tiles.
    const int nx = std::clamp(material->xTiling, 1, 16);
    const int ny = std::clamp(material->yTiling, 1, 16);
    const bool textured = !material->mainTexture.empty();
    const std::size_t wanted = textured ? std::size_t(nx * ny) : 0;
    while (tiles_.size() < wanted) {
        engine::GameObject* g = engine().CreateObject("Tile" + std::to_string(tiles_.size()), &gameObject());
        tiles_.push_back(g->AddComponent<engine::SpriteRenderer>());
    }
    const engine::Vec2 tile{area.x / float(nx), area.y / float(ny)};
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        engine::SpriteRenderer* s = tiles_[i];
        const bool on = i < wanted;
        s->SetEnabled(on);
        if (!on) continue;
        // Row by row from the top left: with area.x 4 and nx 2, the column centres fall at -1 and
        // 1.
        const int x = int(i) % nx, y = int(i) / nx;
        s->sprite = material->mainTexture;
        // A hair larger than the tile, so no seam shows between neighbours.
        s->size = {tile.x * 1.01f, tile.y * 1.01f};
        s->sortingOrder = sortingOrder;
        s->transform().SetLocalPosition(
            {-area.x / 2 + tile.x * (float(x) + 0.5f), area.y / 2 - tile.y * (float(y) + 0.5f), 0});
    }
}
