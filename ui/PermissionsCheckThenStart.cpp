/*
 * Decides, when enabled in the main scene, whether the content starts at once or waits behind a
 * microphone prompt. OnEnable picks one of the hub's two prompts and holds the content back, and
 * the two exposed answers both end in ShowContent, so a refusal does not keep the player out.
 */
#include "ui/PermissionsCheckThenStart.hpp"

#include <random>

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "services/Comunication.hpp"

using engine::PlayerPrefs;

std::function<int()> PermissionsCheckThenStart::draw;

PermissionsCheckThenStart::PermissionsCheckThenStart() {
    Expose("ImaPermisijuMikrofon", &PermissionsCheckThenStart::ImaPermisijuMikrofon);
    Expose("NemaPermisijuMikrofon", &PermissionsCheckThenStart::NemaPermisijuMikrofon);
}

void PermissionsCheckThenStart::ShowContent() {
    for (engine::GameObject* g : content)
        if (g && !g->destroyed()) g->SetActive(true);
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
}

void PermissionsCheckThenStart::HoldContent() {
    for (engine::GameObject* g : content)
        if (g && !g->destroyed()) g->SetActive(false);
}

void PermissionsCheckThenStart::OnEnable() {
    if (engine().activeScene() != kMainScene) return;
    // The stored key makes this a one-time event; only its presence is tested, not its value.
    if (ConstSet::firstTimeUser && !PlayerPrefs::HasKey(kFunnelKey)) {
        PlayerPrefs::SetString(kFunnelKey, "asd");
        if (Comunication::cs) Comunication::cs->LogujFirebase(kFunnelKey);
    }
    if (Comunication::CheckMicPermision() || !ConstSet::firstStart) {
        ShowContent();
        return;
    }
    // Cleared before the prompt shows, so when the prompt reloads the house this gate lets the
    // content start instead of asking again.
    ConstSet::firstStart = false;
    int which = 0;
    if (draw) {
        // Anything other than 1 counts as 0, so a fixed draw cannot select a prompt that does not
        // exist.
        which = draw() == 1 ? 1 : 0;
    } else {
        static std::mt19937 coin{std::random_device{}()};
        which = std::uniform_int_distribution<int>(0, 1)(coin);
    }
    Comunication* hub = Comunication::cs;
    engine::GameObject* prompt = hub ? (which == 0 ? hub->mikrofonEkranAndroid : hub->mikrofonEkranAndroid2) : nullptr;
    if (!prompt) {
        // Without a prompt to ask through, holding the house back would leave the player nothing.
        engine::Log::Warning("start gate: no microphone prompt ", which + 1, " on the hub; the house starts");
        ShowContent();
        return;
    }
    // The content is hidden before the prompt appears, so the two are not active together.
    HoldContent();
    prompt->SetActive(true);
}

void PermissionsCheckThenStart::ImaPermisijuMikrofon() { ShowContent(); }
void PermissionsCheckThenStart::NemaPermisijuMikrofon() { ShowContent(); }
