/*
 * Builds a modal window out of ordinary game objects and turns taps on its buttons into calls of
 * one action. Open lays out a root with backdrop, box, texts and buttons, and gives each button a
 * collider and a place in `buttons`. Update then pairs a press with its release by casting a ray
 * under the pointer both times, and passes the button's index to the action. The window stays up
 * after a tap until Close is called, which the action can do through the overlay it receives.
 */
#include "platform/ModalOverlay.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "platform/AppCover.hpp"

namespace platform {

namespace {

// The base of the drawing order: backdrop 900, box 901, texts and button faces 902, button labels
// 903.
constexpr int kOrder = 900;
// The phone draws its own windows over everything the game draws, adverts included.
constexpr int kLayer = 100;
constexpr engine::Color kInk{0.32f, 0.2f, 0.12f, 1};

engine::GameObject* Part(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Vec3 at) {
    engine::GameObject* g = e.CreateObject(name, parent);
    g->transform().SetLocalPosition(at);
    return g;
}

void Art(engine::GameObject* g, const std::string& sprite, engine::Vec2 size, int order) {
    auto* s = g->AddComponent<engine::SpriteRenderer>();
    s->sprite = sprite;
    s->size = size;
    s->color = engine::Color::White();
    s->sortingOrder = order;
    s->sortingLayer = kLayer;
}

engine::TextMesh* Label(engine::GameObject* g, const std::string& text, int size, const std::string& language,
                        engine::Color color, int order) {
    auto* t = g->AddComponent<engine::TextMesh>();
    t->text = text;
    t->fontSize = size;
    t->characterSize = 0.1f;
    t->language = language;
    t->color = color;
    t->sortingOrder = order;
    t->sortingLayer = kLayer;
    return t;
}

// Gives the object whose collider the pointer's ray hits, or null without a main camera or a hit;
// Update treats null as no button.
engine::GameObject* UnderPointer() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    const engine::Vec3 at = engine::Engine::Current().input().mousePosition();
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(at.xy()), hit)) return nullptr;
    return &hit.collider->gameObject();
}

}  // namespace

ModalOverlay* ModalOverlay::Open(engine::Engine& e, const ModalContent& c, Action onButton) {
    // Five units in front of the camera along z, so a camera at z -10 puts the root at -5, the
    // same depth as this fallback. Children with a larger local z lie farther back.
    engine::Vec3 at{0, 0, -5};
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::Vec3 p = cam->transform().position();
        at = {p.x, p.y, p.z + 5};
    }
    engine::GameObject* root = Part(e, c.name, nullptr, at);
    e.DontDestroyOnLoad(root);
    engine::GameObject* dim = Part(e, "Dim", root, {0, 0, 0.2f});
    Art(dim, "Ui/dim", {12, 20}, kOrder);
    // Has to follow Art, which sets the whole colour.
    dim->GetComponent<engine::SpriteRenderer>()->color.a = 0.7f;
    // The backdrop's collider isn't in `buttons`, so a tap that lands on it triggers nothing. At
    // local z 0.2 it lies behind the button colliders at 0, and their 0.1 thickness doesn't
    // overlap.
    auto* block = dim->AddComponent<engine::BoxCollider>();
    block->size = {12, 20, 0.1f};
    // It outlives the scene it opened in: it keeps to the camera that shows the screen
    // now and fills its view.
    if (c.pausesApp) {
        auto* cover = root->AddComponent<platform::AppCover>();
        cover->depth = 5;
        cover->margin = 1.5f;
        cover->SetBackdrop(dim);
    }
    engine::GameObject* box = Part(e, "Box", root, {0, 0, 0.1f});
    Art(box, "Ui/dialog_box", {4.8f, 4.6f}, kOrder + 1);
    if (c.text.empty()) {
        // A message without a body (the alert dialog) is said in the middle of the box.
        Label(Part(e, "Title", root, {0, 0.5f, 0}), c.title, 32, c.language, kInk, kOrder + 2);
    } else {
        Label(Part(e, "Title", root, {0, 1.7f, 0}), c.title, 40, c.language, kInk, kOrder + 2);
        Label(Part(e, "Text", root, {0, 0.35f, 0}), c.text, 26, c.language, kInk, kOrder + 2);
    }
    auto* overlay = root->AddComponent<ModalOverlay>();
    overlay->onButton_ = std::move(onButton);
    // Two buttons of 2.1 at x -1.15 and 1.15 span -2.2 to -0.1 and 0.1 to 2.2, inside the box's
    // 4.8. Every index after the first gets x 1.15, so there is room for two.
    const float width = c.buttons.size() > 1 ? 2.1f : 2.6f;
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
        const float x = c.buttons.size() > 1 ? (i == 0 ? -1.15f : 1.15f) : 0.0f;
        // Names count from 1 but the action's index from 0: "Button1" reports 0.
        engine::GameObject* b = Part(e, "Button" + std::to_string(i + 1), root, {x, -1.6f, 0});
        Art(b, i == 0 ? "Ui/button_green" : "Ui/button_orange", {width, 0.8f}, kOrder + 2);
        auto* hit = b->AddComponent<engine::BoxCollider>();
        hit->size = {width, 0.8f, 0.1f};
        Label(Part(e, "Label", b, {0, 0, -0.01f}), c.buttons[i], 28, c.language, engine::Color::White(), kOrder + 3);
        overlay->buttons.push_back(b);
    }
    return overlay;
}

void ModalOverlay::Close() { engine().Destroy(&gameObject()); }

void ModalOverlay::Update() {
    // Read directly: under a screen of another activity the game's own reading finds nothing.
    const engine::InputState& in = engine().input();
    if (in.GetMouseButtonDown(0)) pressed_ = UnderPointer();
    if (!in.GetMouseButtonUp(0) || !pressed_) return;
    engine::GameObject* released = UnderPointer();
    engine::GameObject* was = pressed_;
    // Cleared before anything else can return, so one press answers to one release.
    pressed_ = nullptr;
    // Sliding off a button before letting go cancels the tap.
    if (released != was) return;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == was && onButton_) {
            // The action may close the overlay that owns it, so a local copy is called and Update
            // returns without touching a member again.
            auto act = onButton_;
            act(int(i), *this);
            return;
        }
}

}  // namespace platform
