/*
 * Picks a logo name from the stored language each time the component is enabled and sets it on the
 * first child's sprite; the exposed CheckLanguage does the same for a language passed in.
 */
#include "ui/LogoLocalization.hpp"

#include "core/Languages.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"

LogoLocalization::LogoLocalization() { Expose("CheckLanguage", &LogoLocalization::CheckLanguage); }

void LogoLocalization::OnEnable() { CheckLanguage(engine::PlayerPrefs::GetString("language", "Engleski")); }

std::string LogoLocalization::SpriteFor(std::string_view language) {
    // These four share the common logo; a name that is no language gets it too.
    if (!Languages::IsKnown(language) || language == "Engleski" || language == "Srpski" || language == "Rumunski" ||
        language == "Slovacki")
        return std::string(kCommonLogo);
    return "Logo/" + std::string(language);
}

void LogoLocalization::CheckLanguage(std::string language) {
    if (transform().childCount() == 0) return;
    engine::GameObject& logo = transform().GetChild(0)->gameObject();
    // The child ends up active even if it was inactive before or has no SpriteRenderer to change.
    logo.SetActive(false);
    if (auto* s = logo.GetComponent<engine::SpriteRenderer>()) s->sprite = SpriteFor(language);
    logo.SetActive(true);
}
