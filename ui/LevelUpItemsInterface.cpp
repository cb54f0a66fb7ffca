/*
 * Fills one item slot: SetElement sets the category icon and the name, and SetPicture decides
 * whether that icon or the item's own picture is seen.
 */
#include "ui/LevelUpItemsInterface.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "ui/FixTextLevelUpItems.hpp"
#include "ui/ItemPicture.hpp"
#include "ui/Localization.hpp"

LevelUpItemsInterface::LevelUpItemsInterface() {}

void LevelUpItemsInterface::SetPicture(const std::vector<ItemPictureLayer>& picture) {
    // Without a pictureOfItem nothing of its own can show, so the icon stays enabled.
    const bool own = pictureOfItem && pictureOfItem->Show(picture);
    if (ico) ico->SetEnabled(!own);
}

void LevelUpItemsInterface::SetElement(int iconIndex, std::string elementName) {
    // The sign is tested first, because a negative number cast to size_t would turn huge. A bad
    // number costs only the icon; the name is still set.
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
