/*
 * Fits an item's layers into the slot's box. It measures their joint bounds, takes one scale for
 * both axes, and hands the layers, sorted by drawing order, to the scene's renderers.
 */
#include "ui/ItemPicture.hpp"

#include <algorithm>
#include <numeric>

#include "engine/GameObject.hpp"
#include "engine/SpriteRenderer.hpp"

bool ItemPicture::Show(const std::vector<ItemPictureLayer>& picture) {
    const std::size_t n = std::min(picture.size(), layers.size());
    // The whole picture, every layer where it stands on the item, scaled into the box.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    // Only the first n layers count: with too few renderers, the layers dropped are the last in
    // the list, not the topmost.
    for (std::size_t i = 0; i < n; ++i) {
        const ItemPictureLayer& l = picture[i];
        left = std::min(left, l.position.x - l.size.x / 2);
        right = std::max(right, l.position.x + l.size.x / 2);
        bottom = std::min(bottom, l.position.y - l.size.y / 2);
        top = std::max(top, l.position.y + l.size.y / 2);
    }
    const float w = right - left, h = top - bottom;
    // The smaller ratio keeps the proportions: a 2 by 1 picture in a 0.9 box gets min(0.45, 0.9) =
    // 0.45 and is drawn 0.9 by 0.45. An empty or flat picture uses 1 instead of dividing by zero.
    const float scale = n > 0 && w > 0 && h > 0 ? std::min(box.x / w, box.y / h) : 1;
    const engine::Vec2 centre{(left + right) / 2, (top + bottom) / 2};
    // Each layer keeps its place in the item's own drawing order.
    std::vector<std::size_t> byOrder(n);
    std::iota(byOrder.begin(), byOrder.end(), std::size_t(0));
    // Stable, so layers of equal order keep their place in the list.
    std::stable_sort(byOrder.begin(), byOrder.end(),
                     [&](std::size_t a, std::size_t b) { return picture[a].order < picture[b].order; });
    for (std::size_t i = 0; i < layers.size(); ++i) {
        engine::SpriteRenderer* s = layers[i];
        if (!s) continue;
        // Spare renderers are switched off, or layers of a larger earlier picture would remain.
        s->gameObject().SetActive(i < n);
        if (i >= n) continue;
        const ItemPictureLayer& l = picture[byOrder[i]];
        s->sprite = l.art;
        s->color = l.color;
        s->size = {l.size.x * scale, l.size.y * scale};
        s->sortingOrder = sortingOrder + int(i);
        const engine::Vec3 at = s->transform().localPosition();
        s->transform().SetLocalPosition({(l.position.x - centre.x) * scale, (l.position.y - centre.y) * scale, at.z});
    }
    return n > 0;
}
