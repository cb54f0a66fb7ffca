#include "ui/LevelUpItemsInterface.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "ui/FixTextLevelUpItems.hpp"
#include "ui/Localization.hpp"

LevelUpItemsInterface::LevelUpItemsInterface() {}

void LevelUpItemsInterface::SetPicture(const std::vector<ItemPictureLayer>& picture) {
    const std::size_t n = std::min(picture.size(), pictureLayers.size());
    if (ico) ico->SetEnabled(n == 0);
    // The whole picture, every layer as it stands on the item, scaled into the box.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (std::size_t i = 0; i < n; ++i) {
        const ItemPictureLayer& l = picture[i];
        left = std::min(left, l.position.x - l.size.x / 2);
        right = std::max(right, l.position.x + l.size.x / 2);
        bottom = std::min(bottom, l.position.y - l.size.y / 2);
        top = std::max(top, l.position.y + l.size.y / 2);
    }
    const float w = right - left, h = top - bottom;
    const float scale = n > 0 && w > 0 && h > 0 ? std::min(pictureBox.x / w, pictureBox.y / h) : 1;
    const engine::Vec2 centre{(left + right) / 2, (top + bottom) / 2};
    const int base = ico ? ico->sortingOrder : 0;
    // Each layer keeps its place in the item's own drawing order.
    std::vector<std::size_t> byOrder(n);
    for (std::size_t i = 0; i < n; ++i) byOrder[i] = i;
    std::stable_sort(byOrder.begin(), byOrder.end(),
                     [&](std::size_t a, std::size_t b) { return picture[a].order < picture[b].order; });
    for (std::size_t i = 0; i < pictureLayers.size(); ++i) {
        engine::SpriteRenderer* s = pictureLayers[i];
        if (!s) continue;
        s->gameObject().SetActive(i < n);
        if (i >= n) continue;
        const ItemPictureLayer& l = picture[byOrder[i]];
        s->sprite = l.art;
        s->color = l.color;
        s->size = {l.size.x * scale, l.size.y * scale};
        s->sortingOrder = base + int(i);
        const engine::Vec3 at = s->transform().localPosition();
        s->transform().SetLocalPosition({(l.position.x - centre.x) * scale, (l.position.y - centre.y) * scale, at.z});
    }
}

void LevelUpItemsInterface::SetElement(int iconIndex, std::string elementName) {
    if (iconIndex >= 0 && std::size_t(iconIndex) < icons.size()) {
        if (ico) ico->sprite = icons[std::size_t(iconIndex)];
    } else {
        engine::Log::Warning("level-up item slot: no picture for icon ", iconIndex);
    }
    if (!text) return;
    // Wrapped first, then shaped for the language it is shown in.
    if (engine::Transform* parent = text->gameObject().transform().parent())
        if (auto* wrap = parent->gameObject().GetComponent<FixTextLevelUpItems>()) {
            wrap->textt = text;
            elementName = wrap->Wrapped(elementName);
        }
    Localization::ShowOn(*text, elementName);
}
