/*
 * Lets the player pick the interface language and remembers the choice. A tapped row arrives in
 * ButtonClicked as a 1-based number, and SelectLanguage takes it 0-based to mark the row, store
 * it, apply it and refresh the texts. Opening the screen takes the same path with the stored row.
 * The marks, the stored value and the index given to the text service all use one language order,
 * so a change to that order must reach all of them.
 */
#include "ui/LanguageFullScreenInterface.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/Localization.hpp"
#include "ui/xmlParserUIText.hpp"

namespace {

// Position is the language index: "Deutsch" is entry 3 and so names row 4. Too many names would
// not compile, but too few would leave empty entries at the end.
constexpr std::array<std::string_view, Languages::kCount> kEndonyms{
    "English",          "Français",      "Español", "Deutsch",    "Português", "Русский",       "Nederlands",
    "Italiano",         "العربية",       "Dansk",   "Polski",     "ไทย",       "Bahasa Indonesia", "Bahasa Melayu",
    "Tiếng Việt",       "Türkçe",        "Srpski",  "Hrvatski",   "日本語",    "简体中文",      "한국어",
    "Magyar",           "Norsk",         "Svenska", "Română",     "Čeština",   "Slovenčina"};

void ClickSound() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}

}  // namespace

const std::array<std::string_view, Languages::kCount>& LanguageFullScreenInterface::Endonyms() { return kEndonyms; }

LanguageFullScreenInterface::LanguageFullScreenInterface() {
    Expose("ButtonClicked", &LanguageFullScreenInterface::ButtonClicked);
    Expose("XButtonClicked", &LanguageFullScreenInterface::XButtonClicked);
    Expose("BackButtonClicked", &LanguageFullScreenInterface::BackButtonClicked);
}

int LanguageFullScreenInterface::StoredRow() {
    const int stored = engine::PlayerPrefs::GetInt(kRowPrefKey, 0);
    // Keeps a bad stored value from being used as an index. When the screen opens, SelectLanguage
    // then writes the 0 back, so the store is put right as well.
    if (stored < 0 || stored >= Languages::kCount) {
        engine::Log::Warning("language screen: stored row ", stored, " out of range, using 0");
        return 0;
    }
    return stored;
}

// Prefers the service on LanguageControl and searches the scene when that object is null or has
// none. The result can still be null, so callers must test it.
Localization* LanguageFullScreenInterface::Service() const {
    if (LanguageControl)
        if (auto* l = LanguageControl->GetComponent<Localization>()) return l;
    return engine().FindObjectOfType<Localization>(true);
}

void LanguageFullScreenInterface::HideMarks() {
    for (engine::GameObject* m : selectedLanguage)
        if (m) m->SetActive(false);
}

void LanguageFullScreenInterface::OnEnable() {
    picker_.Clear();
    // Showing the screen applies the stored row's language again.
    HideMarks();
    SelectLanguage(StoredRow());
}

// Switches one mark on and never another off, so callers run HideMarks first; otherwise two rows
// would look selected.
void LanguageFullScreenInterface::SelectLanguage(int i) {
    if (i < 0 || i >= Languages::kCount) {
        engine::Log::Warning("language screen: row ", i, " out of range, using 0");
        i = 0;
    }
    // The list of marks comes from the scene and may be shorter than the languages; a row without
    // a mark is still stored and applied.
    if (std::size_t(i) < selectedLanguage.size() && selectedLanguage[std::size_t(i)])
        selectedLanguage[std::size_t(i)]->SetActive(true);
    // Stored whether or not a text service is found, so the choice can be applied the next time
    // the screen opens.
    engine::PlayerPrefs::SetInt(kRowPrefKey, i);
    if (Localization* service = Service()) service->ChangeLanguageByIndex(i);
    else engine::Log::Warning("language screen: no text service in the scene; language not applied");
    // Comes after the service has switched, since the readers refresh against the language then in
    // force.
    RefreshPanelTexts();
}

void LanguageFullScreenInterface::RefreshPanelTexts() {
    for (auto* reader : gameObject().GetComponentsInChildren<xmlParserUIText>(true)) reader->ApplyIfLanguageChanged();
}

void LanguageFullScreenInterface::ButtonClicked(int row) {
    ClickSound();
    // Checked before HideMarks, so a bad number leaves the current mark and language alone.
    if (row < 1 || row > Languages::kCount) {
        engine::Log::Warning("language screen: no row ", row);
        return;
    }
    HideMarks();
    SelectLanguage(row - 1);
}

void LanguageFullScreenInterface::XButtonClicked() {
    // Looked up on first use and kept in controlFlow; if the scene has none, the screen only hides
    // itself.
    if (!controlFlow) controlFlow = engine().FindObjectOfType<ControlFlow>(true);
    if (controlFlow) controlFlow->ActivateAppropriateRoom();
    else gameObject().SetActive(false);
}

void LanguageFullScreenInterface::BackButtonClicked() {
    if (!controlFlow) controlFlow = engine().FindObjectOfType<ControlFlow>(true);
    if (controlFlow) controlFlow->FullScreenSettings();
    else gameObject().SetActive(false);
}

void LanguageFullScreenInterface::Update() {
    // Rows reach the screen from its swipe list as "ButtonClicked".
    engine::GameObject* tapped = picker_.Poll(
        engine(), !ConstSet::dialogActive,
        [this] {
            // The device back key arrives here and not as a tapped object, so it needs its own
            // click sound.
            ClickSound();
            BackButtonClicked();
        },
        [this](engine::GameObject* g) { return g == xButton || g == backButton; });
    if (!tapped) return;
    tempTransform = &tapped->transform();
    if (tapped == xButton) {
        ClickSound();
        XButtonClicked();
        return;
    }
    if (tapped == backButton) {
        ClickSound();
        BackButtonClicked();
    }
}
