#include "dressup/DressCharacter.hpp"

#include "core/ConstSet.hpp"
#include "engine/GameObject.hpp"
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
