/*
 * Runs the naming screen between a keyboard component and the saved preference. Enabling it opens
 * the keyboard on the saved name; LateUpdate then carries the keyboard's text to imeSlona and
 * PlayerPrefs, limited to kMaxUnits, and to the label while it fits. Taps take a slower path:
 * Update compares the object names under press and release, and a task runs Act after kActDelay.
 * stored_ mirrors the preference so that unchanged text causes no write.
 */
#include "rooms/NameYourPet.hpp"

#include "core/PresenceFlags.hpp"
#include "core/SoundController.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "rooms/NameKeyboard.hpp"
#include "services/Comunication.hpp"

using engine::PlayerPrefs;

namespace {
constexpr const char* kNameKey = "ImeKaraktera";

// Decodes one character of valid UTF-8 at `i`; returns its byte length (1 for a stray byte).
std::size_t CharLength(std::string_view s, std::size_t i, bool& astral) {
    const unsigned char c = (unsigned char)s[i];
    // The first byte gives the length: 0xC3 starts two bytes, 0xE2 three, 0xF0 four. Continuation
    // bytes, 0x80 to 0xBF, would count as two here and are set back to one below.
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (c >= 0x80 && c < 0xC0) n = 1;
    // A sequence cut off by the end takes the bytes that are left, at least one since i lies
    // inside the text, so the callers' loops move forward. Shortened from four, it no longer
    // counts as astral.
    if (i + n > s.size()) n = s.size() - i;
    astral = n == 4;
    return n;
}
}  // namespace

int NameYourPet::Utf16Units(std::string_view utf8) {
    int units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        bool astral = false;
        i += CharLength(utf8, i, astral);
        units += astral ? 2 : 1;
    }
    return units;
}

std::string NameYourPet::CutToUnits(std::string_view utf8, int units) {
    int used = 0;
    std::size_t end = 0;
    while (end < utf8.size()) {
        bool astral = false;
        const std::size_t n = CharLength(utf8, end, astral);
        const int u = astral ? 2 : 1;
        // A character that does not fit whole ends the text: after 12 letters an emoji of two
        // units would make 14, over a limit of 13, so the result stays at 12.
        if (used + u > units) break;
        used += u;
        end += n;
    }
    return std::string(utf8.substr(0, end));
}

NameYourPet::NameYourPet() {
    Expose("UpaliTastaturu", &NameYourPet::UpaliTastaturu);
    Expose("UgasiTastaturu", &NameYourPet::UgasiTastaturu);
}

void NameYourPet::OnEnable() {
    PresenceFlags::Mark("NameYourPetShown", "aaa");
    if (kontrolaAnimacije) kontrolaAnimacije->SetActive(false);
    // A press remembered from an earlier showing must not pair with a release in this one.
    pressedName.clear();
    UpaliTastaturu();
    EnergyControllerTutorial::FirstTimeEvent("ftu1_27_tut_12_imp");
}

void NameYourPet::UpaliTastaturu() {
    imeSlona = PlayerPrefs::GetString(kNameKey, kDefaultName);
    // Absent and default are kept apart: with no saved name stored_ is empty, so Store writes even
    // the default name the first time.
    stored_ = PlayerPrefs::HasKey(kNameKey) ? std::optional<std::string>(imeSlona) : std::nullopt;
    if (imeSlonaTXT) imeSlonaTXT->text = imeSlona;
    if (keyboard) keyboard->Open(imeSlona);
}

void NameYourPet::UgasiTastaturu() {
    if (keyboard) keyboard->Close();
}

void NameYourPet::Leave() {
    EnergyControllerTutorial::FirstTimeEvent("ftu1_29_loading_screen_imp");
    if (loader) loader->SetActive(true);
    else engine::Log::Error("naming screen: no loading screen to leave through");
    gameObject().SetActive(false);
}

std::string NameYourPet::HitName() const {
    const engine::Camera* cam = HudCamera ? HudCamera : engine::Camera::main();
    if (!cam) return {};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit, kRayLength))
        return {};
    return hit.gameObject() ? hit.gameObject()->name() : std::string();
}

void NameYourPet::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (keyboard && keyboard->active()) keyboard->Close();
        Leave();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) pressedName = HitName();
    // Two empty names match too: a tap that hits nothing plays the sound, and Act then ignores the
    // name.
    if (engine::Input::GetMouseButtonUp(0) && HitName() == pressedName) {
        if (SoundController::sc) SoundController::sc->PlaySound(0);
        StartTask("Act", ActLater(pressedName));
    }
}

void NameYourPet::LateUpdate() { TakeKeyboardText(); }

// Takes the name by value because the coroutine outlives the call; a reference to pressedName
// could show a newer press after the wait.
engine::Task NameYourPet::ActLater(std::string name) {
    co_await engine::WaitSeconds(kActDelay);
    Act(std::move(name));
}

void NameYourPet::Act(std::string name) {
    if (name == "xDugme" || name == "OkDugme") {
        const std::string how = name == "xDugme" ? "x" : "ok";
        EnergyControllerTutorial::FirstTimeEvent("ftu1_28_tut_13_click_" + how, "ftu1_28_tut_13_click", how);
        EnergyControllerTutorial::FirstTimeEvent("ftu1_29_loading_screen_imp");
        if (loader) loader->SetActive(true);
        if (name == "OkDugme") {
            UgasiTastaturu();
            if (engine::GameObject* hub = engine().FindNeeded("Comunication", "LogujFirebase"))
                if (auto* c = hub->GetComponent<Comunication>()) c->LogujFirebase("Tutorial_Step_12_Uneo_je_ime");
        }
        gameObject().SetActive(false);
    } else if (name == "EditDugme") {
        UpaliTastaturu();
    }
}

void NameYourPet::Store(const std::string& name) {
    // Stored as it changes, not every frame the screen is up.
    if (stored_ && *stored_ == name) return;
    stored_ = name;
    PlayerPrefs::SetString(kNameKey, name);
}

void NameYourPet::TakeKeyboardText() {
    if (!keyboard || !keyboard->opened()) return;
    const std::string& text = keyboard->text();
    const int units = Utf16Units(text);
    // An emptied text saves the default name while the keyboard's own text stays empty, so the
    // next letter starts a new name.
    if (units == 0) {
        if (imeSlonaTXT) imeSlonaTXT->text = kDefaultName;
        imeSlona = kDefaultName;
        Store(imeSlona);
    } else if (units <= kMaxUnits) {
        // The composition is shown but neither counted nor stored until it becomes part of the
        // text.
        if (imeSlonaTXT) imeSlonaTXT->text = text + keyboard->composition();
        imeSlona = text;
        if (text != kDefaultName)
            EnergyControllerTutorial::FirstTimeEvent("ftu1_28_tut_13_click_edituje", "ftu1_28_tut_13_click", "edit");
        Store(imeSlona);
    } else {
        // Of 15 plain letters the first 13 are stored. The keyboard's own text is not shortened,
        // so deleting works back from the full 15.
        imeSlona = CutToUnits(text, kMaxUnits);
        Store(imeSlona);
    }
}
