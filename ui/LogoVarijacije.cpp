/*
 * Switches off the logos in decaLogo, then switches on the one whose slot matches the stored
 * language.
 */
#include "ui/LogoVarijacije.hpp"

#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"

int LogoVarijacije::IndexFor(std::string_view language) {
    if (language == "Arapski") return 0;
    if (language == "Francuski") return 1;
    if (language == "Portugalski") return 2;
    if (language == "Ruski") return 3;
    // Unrecognised names land here too, so the result stays within the five slots.
    return 4;
}

void LogoVarijacije::OnEnable() {
    const int i = IndexFor(engine::PlayerPrefs::GetString("language", "Engleski"));
    for (auto* g : decaLogo)
        if (g) g->SetActive(false);
    if (auto* g = decaLogo[std::size_t(i)]) g->SetActive(true);
}
