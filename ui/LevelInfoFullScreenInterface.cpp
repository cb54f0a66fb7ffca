/*
 * Switches one screen between two pages, the level map and the information page, by turning the
 * Map and LevelInfo objects on and off. Opening clears old taps, refreshes the growth stage and
 * asks for the map page. Update then turns each tap into a click sound and one action: change
 * page, start a rename, show achievements or leave. A rename runs through the LevelInfoMap
 * component on Map, which opens its name panel, and FinishedInputName stores the result and asks
 * that panel to close.
 */
#include "ui/LevelInfoFullScreenInterface.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/LevelInfoMap.hpp"
#include "ui/LevelUpGrowFullScreenInterface.hpp"
#include "ui/Localization.hpp"

namespace {
void ClickSound() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}
}  // namespace

LevelInfoFullScreenInterface::LevelInfoFullScreenInterface() {
    Expose("CheckSizeText", &LevelInfoFullScreenInterface::CheckSizeText);
    Expose("SetMapActive", &LevelInfoFullScreenInterface::SetMapActive);
    Expose("SetInfoActive", &LevelInfoFullScreenInterface::SetInfoActive);
    Expose("ActivateWithoutElements", &LevelInfoFullScreenInterface::ActivateWithoutElements);
    Expose("FinishedInputName", &LevelInfoFullScreenInterface::FinishedInputName);
    Expose("XButtonClicked", &LevelInfoFullScreenInterface::XButtonClicked);
    Expose("BackButtonClicked", &LevelInfoFullScreenInterface::BackButtonClicked);
    Expose("ButtonClicked", &LevelInfoFullScreenInterface::ButtonClicked);
}

// Looked up on each call and null when Map is unset or lacks the component, so callers test the
// result.
LevelInfoMap* LevelInfoFullScreenInterface::MapScript() const {
    return Map ? Map->GetComponent<LevelInfoMap>() : nullptr;
}

void LevelInfoFullScreenInterface::OnEnable() {
    picker_.Clear();
    CheckSizeText();
    SetMapActive();
}

void LevelInfoFullScreenInterface::CheckSizeText() {
    for (engine::TextMesh* t : size)
        if (t) Localization::ShowOn(*t, LevelUpGrowFullScreenInterface::StageName(ConstSet::size));
}

void LevelInfoFullScreenInterface::SetMapActive() {
    // With the map already on, nothing is touched, so a second tap on MapButton does not switch
    // the map on again.
    if (Map && Map->activeSelf()) return;
    if (Map) Map->SetActive(true);
    if (LevelInfo) LevelInfo->SetActive(false);
}

void LevelInfoFullScreenInterface::SetInfoActive() {
    if (Map) Map->SetActive(false);
    if (LevelInfo) LevelInfo->SetActive(true);
    // The texts are read afresh each time the page is shown, so a name changed on the map page
    // appears here.
    ShowInfoTexts();
}

void LevelInfoFullScreenInterface::ShowInfoTexts() {
    if (petName) Localization::ShowOn(*petName, engine::PlayerPrefs::GetString(LevelInfoMap::kNameKey, LevelInfoMap::kDefaultName));
    if (levelNumber) Localization::ShowOn(*levelNumber, std::to_string(ConstSet::level));
}

void LevelInfoFullScreenInterface::ActivateWithoutElements() {
    if (LevelInfoMap* m = MapScript()) m->ShowMenuWithoutElements();
}

void LevelInfoFullScreenInterface::FinishedInputName(std::string s) {
    // Saved under the key the map and the information page read. The empty string is stored like
    // any other name.
    engine::PlayerPrefs::SetString(LevelInfoMap::kNameKey, s);
    if (LevelInfoMap* m = MapScript()) m->HideElements();
}

void LevelInfoFullScreenInterface::XButtonClicked() {
    // Found on first use and kept. If there is none, the screen just switches itself off.
    if (!controlFlow) controlFlow = engine().FindObjectOfType<ControlFlow>(true);
    if (controlFlow) controlFlow->ActivateAppropriateRoom();
    else gameObject().SetActive(false);
}

void LevelInfoFullScreenInterface::BackButtonClicked() { XButtonClicked(); }

void LevelInfoFullScreenInterface::ButtonClicked(int /*buttonOrderNumber*/) { ClickSound(); }

void LevelInfoFullScreenInterface::Update() {
    engine::GameObject* tapped = picker_.Poll(
        engine(), !ConstSet::dialogActive,
        [this] {
            ClickSound();
            BackButtonClicked();
        },
        [this](engine::GameObject* g) {
        // The null test matters because an unset button field is also null and would match a null
        // object.
        return g && (g == xButton || g == xButton2 || g == backButton || g == MapButton || g == InfoButton ||
                     g == EditNameButton || g == AchButton);
    });
    if (!tapped) return;
    tempTransform = &tapped->transform();
    ClickSound();
    // The click has already sounded, so these branches add none. The achievements branch needs the
    // GooglePlay object to be found before it sends its message.
    if (tapped == xButton || tapped == xButton2) XButtonClicked();
    else if (tapped == backButton) BackButtonClicked();
    else if (tapped == MapButton) SetMapActive();
    else if (tapped == InfoButton) SetInfoActive();
    else if (tapped == EditNameButton) ActivateWithoutElements();
    else if (tapped == AchButton && engine().FindNeeded("GooglePlay", "PrikaziAchivmente")) engine().SendMessageTo("GooglePlay", "PrikaziAchivmente");
}
