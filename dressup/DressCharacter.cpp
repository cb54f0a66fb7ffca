#include "dressup/DressCharacter.hpp"

#include "core/ConstSet.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/TextMesh.hpp"

DressCharacter::DressCharacter() {
    Expose("SetNewElementsBadgeMainInterface", &DressCharacter::SetNewElementsBadgeMainInterface);
}

void DressCharacter::SetNewElementsBadgeMainInterface() {
    int n = 0;
    for (const auto& cat : catArray)
        for (const auto& e : cat.elements)
            if (!e.seen && e.unlockAtLvl > 1 && e.unlockAtLvl <= ConstSet::level) n++;
    badgeCount = n;
    badgeRecounts++;
    if (badge) badge->SetActive(n > 0);
    if (badgeText) badgeText->text = std::to_string(n);
}

void DressCharacter::ChangeLanguage(const std::vector<std::string>& items, const std::vector<float>& size) {
    for (auto& cat : catArray)
        for (auto& e : cat.elements) {
            auto i = std::size_t(e.localizationIndex);
            if (e.localizationIndex < 0 || i >= items.size()) {
                engine::Log::Warning("wardrobe: no item name ", e.localizationIndex, " in this language");
                continue;
            }
            e.elementName = items[i];
            if (i < size.size()) e.localizationSize = size[i];
        }
}
