/*
 * Creates the objects of the adverts and hands them to the components that run them. The manager,
 * the Continue button and the full-screen panel are made from nothing, while the two bubbles must
 * already exist and have their parts looked up by object name. Each function stores plain pointers
 * to the objects in the components, so a part missing from a bubble leaves that field as it was.
 * The full-screen panel is assembled first and switched off as the last step, under a root that
 * stays active.
 */
#include "scenes/AdvertBuilder.hpp"

#include "core/ControlBubbles.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "scenes/SceneParts.hpp"
#include "services/AdsManager.hpp"
#include "services/NativeAdKontroler.hpp"
#include "services/NativeAdKontroler4OurGames.hpp"
#include "services/NativeInterstitialController.hpp"
#include "platform/AppCover.hpp"
#include "services/native_ad_calculations.hpp"
#include "ui/Localization.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {
constexpr Color kCream{1.0f, 0.96f, 0.88f, 1};
// Put on every sprite and text of the full-screen panel by its two helper lambdas, so the small
// orders 0 to 4 used there rank only the panel's own parts.
constexpr int kPanelLayer = 40;

// Depth-first search below g: a child's name is compared first, then its whole subtree, then the
// next sibling, and the first match wins. The name of g itself is not compared, g must not be
// null, and no match gives null.
GameObject* Child(GameObject* g, std::string_view name) {
    for (GameObject* c : g->children()) {
        if (c->name() == name) return c;
        if (GameObject* d = Child(c, name)) return d;
    }
    return nullptr;
}
}  // namespace

void BuildAdvertManager(Engine& e) { Object(e, "AdsManager", {})->AddComponent<AdsManager>(); }

GameObject* BuildEntryContinue(Engine& e, GameObject* screen) {
    GameObject* button = Object(e, "ContinueButton", {0, -3.4f, -0.05f}, screen);
    Sprite(button, "Ads/button", {2.6f, 0.78f}, Color::White(), 6);
    Hit(button, {2.6f, 0.78f});
    // An empty entry falls back to the English word, so the button still has a label.
    std::string label = Localization::GetText2(7);
    Text(Object(e, "Label", {0, 0.02f, -0.01f}, button), label.empty() ? "Continue" : label, 30, kInk, 7);
    return button;
}

// Needs bubbles 5 and 6 to be built already; a null entry is skipped, and so is each part that is
// not found.
void BuildNativeBubbles(Engine& e, ControlBubbles* bubbles) {
    if (!bubbles) return;
    if (GameObject* b = bubbles->Bubbles[5]) {
        b->SetName("NativeAdBubble");
        auto* k = b->AddComponent<NativeAdKontroler>();
        if (GameObject* install = Child(b, "Install")) {
            // Renamed only after it was found, like the title and the icon below: a second run on
            // this bubble would no longer find the old names.
            install->SetName("InstallButton");
            Hit(install, {0.95f, 0.3f});
            k->ctaButton = install;
            // The search starts at the install button, so a "Label" elsewhere in the bubble cannot
            // be taken by mistake.
            if (GameObject* label = Child(install, "Label")) k->calltoaction_text = label->GetComponent<TextMesh>();
        }
        if (GameObject* title = Child(b, "Title")) {
            title->SetName("AdTitleText");
            Hit(title, {1.0f, 0.3f});
            k->title_text = title->GetComponent<TextMesh>();
        }
        if (GameObject* icon = Child(b, "Icon")) {
            icon->SetName("AdIcon");
            Hit(icon, {0.8f, 0.8f});
            k->ad_image = icon->GetComponent<SpriteRenderer>();
        }
        if (GameObject* frame = Child(b, "Frame")) {
            // The mark hangs on the frame and moves with it; its touch area is slightly larger
            // than its picture, 0.35 against 0.3.
            GameObject* choices = Object(e, "AdChoicesDugme", {-0.92f, 0.52f, -0.1f}, frame);
            Sprite(choices, "Ads/adchoices", {0.3f, 0.3f}, Color::White(), 32);
            Hit(choices, {0.35f, 0.35f});
            k->adchoiceButton = choices;
        }
    }
    // This bubble keeps its object names, and only its install button gets a touch area. Its
    // component also needs the bubble list itself.
    if (GameObject* b = bubbles->Bubbles[6]) {
        auto* k = b->AddComponent<NativeAdKontroler4OurGames>();
        k->bubbles = bubbles;
        if (GameObject* install = Child(b, "Install")) {
            Hit(install, {0.95f, 0.3f});
            if (GameObject* label = Child(install, "Label")) k->calltoaction_text = label->GetComponent<TextMesh>();
        }
        if (GameObject* title = Child(b, "Title")) k->title_text = title->GetComponent<TextMesh>();
        if (GameObject* icon = Child(b, "Icon")) k->ad_image = icon->GetComponent<SpriteRenderer>();
    }
}

// The controller sits on the root and lists the panel as its dialog, while the calculations sit on
// the panel and point back to the root. Hiding the panel therefore leaves the controller's object
// active.
void BuildNativeInterstitial(Engine& e, Camera* hudCamera) {
    GameObject* root = Object(e, "NativeInterstitial", {0, 0, -6});
    auto* controller = root->AddComponent<NativeInterstitialController>();
    controller->HudCamera = hudCamera;
    GameObject* panel = Object(e, "NativeInterstitialPanel", {0, 0, 0}, root);
    controller->dijalozi.push_back(panel);
    auto sprite = [](GameObject* g, const char* art, Vec2 size, int order) {
        auto* s = Sprite(g, art, size, Color::White(), order);
        s->sortingLayer = kPanelLayer;
        return s;
    };
    auto text = [](GameObject* g, int size, Color c, int order) {
        auto* t = Text(g, "", size, c, order);
        t->sortingLayer = kPanelLayer;
        return t;
    };
    GameObject* dim = Object(e, "Dim", {0, 0, 0.05f}, panel);
    sprite(dim, "Ads/test_backdrop", {5.4f, 9.6f}, 0);
    // The touch area spans the whole backdrop, which lies at depth 0.05, behind the card and the
    // buttons.
    Hit(dim, {5.4f, 9.6f});
    // On a phone this advert is an activity of its own: the house pauses beneath it.
    auto* cover = panel->AddComponent<platform::AppCover>();
    cover->depth = 4;
    cover->SetBackdrop(dim);
    sprite(Object(e, "Card", {0, 0, 0}, panel), "Ads/panel", {4.8f, 7.6f}, 1);
    auto* calc = panel->AddComponent<native_ad_calculations>();
    calc->nativeInterstitialKontroler = root;
    GameObject* image = Object(e, "nativeAd_LargeImage", {0, 1.7f, -0.02f}, panel);
    calc->native_ad_largeImage = sprite(image, "Ads/native_image", {4.4f, 2.2f}, 2);
    Hit(image, {4.4f, 2.2f});
    GameObject* logo = Object(e, "nativeAd_icon", {-1.6f, -0.2f, -0.02f}, panel);
    calc->native_ad_logoImage = sprite(logo, "Ads/native_icon", {0.9f, 0.9f}, 2);
    Hit(logo, {0.9f, 0.9f});
    GameObject* headline = Object(e, "nativeAd_headline", {0.55f, -0.2f, -0.02f}, panel);
    calc->native_ad_headline = text(headline, 24, kInk, 3);
    Hit(headline, {3.0f, 0.5f});
    GameObject* description = Object(e, "nativeAd_description", {0, -1.2f, -0.02f}, panel);
    calc->native_ad_description = text(description, 20, kInk, 3);
    Hit(description, {4.2f, 1.0f});
    GameObject* install = Object(e, "InstallDugme", {0, -2.6f, -0.02f}, panel);
    sprite(install, "Ads/button", {3.0f, 0.9f}, 2);
    Hit(install, {3.0f, 0.9f});
    calc->ctaButton = install;
    // The label has no touch area of its own; the button's area already covers it.
    calc->native_ad_callToAction = text(Object(e, "Label", {0, 0.02f, -0.01f}, install), 30, kCream, 3);
    GameObject* close = Object(e, "xDugmeNativeInterstitial", {2.1f, 3.5f, -0.03f}, panel);
    sprite(close, "Ads/close", {0.6f, 0.6f}, 4);
    Hit(close, {0.6f, 0.6f});
    GameObject* choices = Object(e, "adchoicesDugme", {-2.1f, 3.5f, -0.03f}, panel);
    sprite(choices, "Ads/adchoices", {0.45f, 0.45f}, 4);
    Hit(choices, {0.45f, 0.45f});
    calc->adChoiceBtn = choices;
    panel->SetActive(false);
}

}  // namespace scenes
