/*
 * Builds a modal card from engine objects and reads its taps by its own ray tests. Open makes the
 * root with backdrop, frame, title and X, and the Add methods hang further children on it, pairing
 * each button object with its action in buttons_. Update polls the input and passes whatever ends
 * the card to Finish, which raises finished_ before it destroys the root. OnDestroy looks at the
 * same flag, so a card taken down in another way still reports closed_ and a finished one does not
 * report twice.
 */
#include "platform/DesktopOverlay.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "platform/AppCover.hpp"

namespace platform {

using namespace engine;

namespace {
constexpr Color kInk{0.15f, 0.2f, 0.35f, 1};
// One size serves both the dim sprite and its collider, so a tap is caught wherever the view is
// dimmed.
constexpr Vec2 kScreen{5.4f, 9.6f};

GameObject* Child(Engine& e, GameObject* parent, const std::string& name, Vec3 pos) {
    GameObject* g = e.CreateObject(name, parent);
    g->transform().SetLocalPosition(pos);
    return g;
}
SpriteRenderer* Draw(GameObject* g, const std::string& art, Vec2 size, int order) {
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = art;
    s->size = size;
    s->sortingOrder = order;
    return s;
}
void Hit(GameObject* g, Vec2 size) { g->AddComponent<BoxCollider>()->size = {size.x, size.y, 0.1f}; }
TextMesh* Words(GameObject* g, const std::string& text, int size, int order) {
    auto* t = g->AddComponent<TextMesh>();
    t->text = text;
    t->fontSize = size;
    t->characterSize = 0.1f;
    t->color = kInk;
    t->sortingOrder = order;
    return t;
}
// Null, for want of a camera or of a hit, counts in Update as no press, or as a release off the
// pressed object.
GameObject* UnderPointer() {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    RaycastHit hit;
    const Vec3 at = Engine::Current().input().mousePosition();
    if (!Physics::Raycast(cam->ScreenPointToRay(at.xy()), hit)) return nullptr;
    return hit.gameObject();
}
}  // namespace

DesktopOverlay* DesktopOverlay::Open(const std::string& name, const std::string& title, float height) {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    GameObject* root = e->CreateObject(name);
    // The dim backdrop takes every tap of the whole view.
    GameObject* dim = Child(*e, root, "Dim", {0, 0, 0.1f});
    // Sorting orders climb from here: backdrop 90, frame 91, buttons and pictures 92, words 93, X
    // 94. The z offsets fall from 0.1 to -0.05 toward the camera, so the ray meets a button before
    // the backdrop behind it.
    Draw(dim, "Ui/dim", kScreen, kOrder)->color = {0, 0, 0, 0.5f};
    Hit(dim, kScreen);
    // A screen of the phone's own: the game pauses beneath it. In front of the game's
    // panels, dialogs and loaders.
    auto* cover = root->AddComponent<AppCover>();
    cover->depth = 2;
    cover->margin = 1.5f;
    cover->SetBackdrop(dim);
    Draw(Child(*e, root, "Card", {0, 0, 0.05f}), "Ui/panel_frame", {4.8f, height}, kOrder + 1);
    // The frame's band is about a quarter of its height; the title sits in its middle.
    Words(Child(*e, root, "Title", {0, height / 2 - 0.14f * height, 0}), title, 30, kOrder + 3);
    auto* overlay = root->AddComponent<DesktopOverlay>();
    // The X keeps 0.35 below the top edge at any height: a card 4.2 high has it at y = 1.75.
    GameObject* x = Child(*e, root, "X", {2.1f, height / 2 - 0.35f, -0.05f});
    Draw(x, "Ui/button_close", {0.6f, 0.6f}, kOrder + 4);
    Hit(x, {0.6f, 0.6f});
    overlay->close_ = x;
    return overlay;
}

GameObject* DesktopOverlay::AddButton(const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
                                      const std::string& art, Action action) {
    GameObject* b = Child(engine(), &gameObject(), name, {pos.x, pos.y, -0.02f});
    Draw(b, art, size, kOrder + 2);
    Hit(b, size);
    if (!label.empty()) {
        Words(Child(engine(), b, "Label", {0, 0, -0.01f}), label, 22, kOrder + 3);
    }
    buttons_.emplace_back(b, std::move(action));
    return b;
}

GameObject* DesktopOverlay::AddText(const std::string& name, const std::string& text, Vec2 pos, int size) {
    GameObject* g = Child(engine(), &gameObject(), name, {pos.x, pos.y, -0.03f});
    Words(g, text, size, kOrder + 3);
    return g;
}

GameObject* DesktopOverlay::AddPicture(const std::string& name, const std::string& art, Vec2 pos, Vec2 size) {
    GameObject* g = Child(engine(), &gameObject(), name, {pos.x, pos.y, -0.02f});
    Draw(g, art, size, kOrder + 2);
    return g;
}

void DesktopOverlay::Update() {
    if (finished_) return;
    // Zero means no timer. When the time runs out the input of that frame is left unread, so the
    // card cannot end a second time.
    if (closeAfter_ > 0) {
        closeAfter_ -= Time::unscaledDeltaTime();
        if (closeAfter_ <= 0) {
            Finish(closed_);
            return;
        }
    }
    // The game reads no input under the card; the card reads it itself.
    const InputState& in = engine().input();
    if (in.GetKeyUp(KeyCode::Escape)) {
        Finish(closed_);
        return;
    }
    // A tap counts when press and release meet the same object. The backdrop is remembered like a
    // button but matches no entry below, so tapping it does nothing.
    if (in.GetMouseButtonDown(0)) pressed_ = UnderPointer();
    if (!in.GetMouseButtonUp(0) || !pressed_) return;
    GameObject* was = pressed_;
    pressed_ = nullptr;
    if (UnderPointer() != was) return;
    if (was == close_) {
        Finish(closed_);
        return;
    }
    for (auto& [button, action] : buttons_)
        if (button == was) {
            Finish(action);
            return;
        }
}

// The action comes by value because the member it was copied from goes away with the card. It runs
// last, with finished_ already set, so it may open another card; an empty action just closes.
void DesktopOverlay::Finish(Action a) {
    finished_ = true;
    engine().Destroy(&gameObject());
    if (a) a();
}

void DesktopOverlay::OnDestroy() {
    if (finished_) return;
    finished_ = true;
    // Gone with its scene: the caller hears "closed", in a later frame as always.
    if (closed_)
        if (Engine* e = Engine::CurrentOrNull()) e->mainThread().Post(std::move(closed_));
}

}  // namespace platform
