/*
 * Fills a TextMesh with one table entry when the component is enabled or the manager runs its pass
 * over the subscribers. Text, font and language tag are set together, so the mesh never mixes two
 * languages.
 */
#include "services/LocalizationObjectController.hpp"

#include "engine/GameObject.hpp"
#include "engine/TextMesh.hpp"
#include "services/TextWrap.hpp"

void LocalizationObjectController::Awake() { text_ = gameObject().GetComponent<engine::TextMesh>(); }

void LocalizationObjectController::OnEnable() {
    LocalizationManager::Subscribe(this);
    UpdateText();
}

void LocalizationObjectController::OnDisable() { LocalizationManager::Unsubscribe(this); }

void LocalizationObjectController::UpdateText() {
    LocalizationManager* manager = LocalizationManager::instance;
    if (!manager || !text_) return;
    const auto language = manager->language();
    // The same language is not applied twice. A changed `indexInXml` or `wrapColumns` therefore
    // shows only after this field is set back to NotDefined.
    if (language == lastTextLocalizationLanguage) return;
    std::string text = manager->ReturnLocalizedText(indexInXml);
    text_->text = wrapColumns > 0 ? ui::WrapToColumns(text, wrapColumns, LocalizationManager::RenderTag(language)) : text;
    text_->font = manager->ReturnAppropriateFont();
    text_->language = LocalizationManager::RenderTag(language);
    // Arabic is shaped and ordered right to left by the renderer.
    text_->preOrdered = false;
    lastTextLocalizationLanguage = language;
}
