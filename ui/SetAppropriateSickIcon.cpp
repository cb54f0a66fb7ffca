/*
 * Hides every icon first and then shows those whose console at the same index is active; entries
 * without a partner are ignored.
 */
#include "ui/SetAppropriateSickIcon.hpp"

#include "engine/GameObject.hpp"

void SetAppropriateSickIcon::OnEnable() {
    for (auto* i : icons)
        if (i) i->SetActive(false);
    for (std::size_t i = 0; i < consoles.size() && i < icons.size(); ++i)
        if (consoles[i] && icons[i] && consoles[i]->activeSelf()) icons[i]->SetActive(true);
}
