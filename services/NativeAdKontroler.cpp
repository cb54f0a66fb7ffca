/*
 * Shows an advert whose texts sit in static fields, so they can be set before the bubble's object
 * is switched on. Enabling the object checks ad_loaded: when true, Ukljuci fills the labels and
 * picture and then registers the parts with Comunication; when false, or when registration fails,
 * the bubble closes again. Comunication::aktivanNativeBubble is raised in Ukljuci and lowered in
 * OnDisable. Update finds taps by comparing the object names under the press and the release.
 */
#include "services/NativeAdKontroler.hpp"

#include "core/ControlBubbles.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "services/Comunication.hpp"
#include "services/native_ad_calculations.hpp"

bool NativeAdKontroler::ad_loaded = false;
std::string NativeAdKontroler::title_text_str, NativeAdKontroler::ad_text_str,
    NativeAdKontroler::calltoaction_text_str, NativeAdKontroler::ad_choises_url;

namespace {
// Length of the tap ray; a part farther along it than this cannot be tapped.
constexpr float kRay = 30;
// Empty when there is no camera, nothing within reach or no object behind the hit; Update takes an
// empty name as no tap.
std::string NameUnder(engine::Vec3 screen) {
    engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(screen.xy()), hit, kRay)) return {};
    return hit.gameObject() ? hit.gameObject()->name() : std::string();
}
}  // namespace

// The statics outlive any one bubble, so flag and texts are cleared together: ad_loaded left true
// would let the next OnEnable show empty labels.
void NativeAdKontroler::ResetStatics() {
    ad_loaded = false;
    title_text_str.clear();
    ad_text_str.clear();
    calltoaction_text_str.clear();
    ad_choises_url.clear();
}

NativeAdKontroler::NativeAdKontroler() {
    Expose("Ukljuci", &NativeAdKontroler::Ukljuci);
    Expose("Iskljuci", &NativeAdKontroler::Iskljuci);
    Expose("KliknutoDugmeInstall", &NativeAdKontroler::KliknutoDugmeInstall);
}

void NativeAdKontroler::OnEnable() {
    if (ad_loaded) Ukljuci("");
    else Iskljuci("");
}

// Lowered here rather than in Iskljuci, so the flag also falls when something else disables the
// bubble.
void NativeAdKontroler::OnDisable() { Comunication::aktivanNativeBubble = false; }

void NativeAdKontroler::Ukljuci(std::string) {
    Comunication::aktivanNativeBubble = true;
    if (Comunication::cs) {
        Comunication::cs->LogujFirebase("nt_all_imp");
        Comunication::cs->LogujFirebase("nt_bubble_imp");
    }
    UcitajTitle();
    UcitajText();
    UcitajCallToActionText();
    UcitajSliku();
    // Without a hub the && leaves ok false and the bubble closes. A missing picture or title is
    // passed on as null instead of being dereferenced.
    bool ok = Comunication::cs &&
              Comunication::cs->RegisterAssetsNativeBubble(ctaButton, ad_image ? &ad_image->gameObject() : nullptr,
                                                           title_text ? &title_text->gameObject() : nullptr, nullptr,
                                                           adchoiceButton);
    if (!ok) Iskljuci("");
}

void NativeAdKontroler::Iskljuci(std::string) {
    if (auto* off = gameObject().GetComponent<TurnOffBubble>()) off->TurnOffNow();
    else gameObject().SetActive(false);
}

void NativeAdKontroler::UcitajTitle() {
    if (!title_text) return;
    // The bubble's title line is short: longer headlines take two small lines.
    title_text->text = native_ad_calculations::Wrap(title_text_str, kTitleLine);
    title_text->fontSize = kTitleSize;
}
void NativeAdKontroler::UcitajText() {
    if (ad_text) ad_text->text = ad_text_str;
}
void NativeAdKontroler::UcitajCallToActionText() {
    if (calltoaction_text) calltoaction_text->text = calltoaction_text_str;
}
void NativeAdKontroler::UcitajSliku() {
    if (ad_image && Comunication::cs && !Comunication::cs->textureNativeBubble.empty())
        ad_image->sprite = Comunication::cs->textureNativeBubble;
}

void NativeAdKontroler::KliknutoDugmeInstall() {
    if (Comunication::cs) Comunication::cs->KliknutoInstallDugme();
}

void NativeAdKontroler::Update() {
    auto& in = engine().input();
    if (in.GetMouseButtonDown(0)) rez2dKamera = NameUnder(in.mousePosition());
    if (!in.GetMouseButtonUp(0)) return;
    std::string name = NameUnder(in.mousePosition());
    std::string pressed = std::move(rez2dKamera);
    // A moved-from string has no promised content; clearing it keeps a later release without a
    // press from matching an old name.
    rez2dKamera.clear();
    if (name.empty() || name != pressed) return;
    if (name == "InstallButton" || name == "AdTitleText" || name == "AdIcon") KliknutoDugmeInstall();
    else if (name == "AdChoicesDugme") engine::Log::Debug("native bubble: the ad-choices button was tapped");
}
