/*
 * Fills one item slot with a picture and a name. SetPicture has to come after SetElement, which
 * switches a category icon on again.
 */
#include "ui/ElementsToUnlockInterface.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/TextMesh.hpp"
#include "ui/FixTextLevelUpItems.hpp"
#include "ui/ItemPicture.hpp"
#include "ui/Localization.hpp"

void ElementsToUnlockInterface::SetElement(int iconIndex, std::string elementName) {
    for (engine::GameObject* g : icons)
        if (g) g->SetActive(false);
    // The sign is tested before the cast, which would turn a negative index into a huge number.
    if (iconIndex >= 0 && std::size_t(iconIndex) < icons.size() && icons[std::size_t(iconIndex)])
        icons[std::size_t(iconIndex)]->SetActive(true);
    else
        engine::Log::Warning("level map item slot: no picture for icon ", iconIndex);
    if (!textt) return;
    // Wrapped first, then shaped for the language it is shown in.
    if (engine::Transform* parent = textt->gameObject().transform().parent())
        if (auto* wrap = parent->gameObject().GetComponent<FixTextLevelUpItems>()) {
            // The wrapper is looked for on the text's parent object; without one the name is shown
            // unwrapped.
            wrap->textt = textt;
            elementName = wrap->Wrapped(elementName);
        }
    Localization::ShowOn(*textt, elementName);
}

void ElementsToUnlockInterface::SetPicture(const std::vector<ItemPictureLayer>& picture) {
    // The icons are hidden only after Show has returned true, so otherwise the slot keeps its
    // category picture.
    if (!pictureOfItem || !pictureOfItem->Show(picture)) return;
    for (engine::GameObject* g : icons)
        if (g) g->SetActive(false);
}
