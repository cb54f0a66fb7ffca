// A small scene with a camera, sprites, a text and a button that counts taps:
// enough to see that drawing, picking, input and preferences work end to end.
#include <string>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/SceneParts.hpp"

namespace scenes {
namespace {

using namespace engine;

// Counts taps on its object (press and release over the same collider) and shows
// the count; the count is kept in the preferences.
class TapCounter : public Component {
public:
    // Both pointers are optional: Show and Update skip whichever is null.
    TextMesh* label = nullptr;
    SpriteRenderer* face = nullptr;

    TapCounter() {
        // Registers the methods under these names, so renaming a string breaks whoever calls by
        // it.
        Expose("Reset", &TapCounter::Reset);
        Expose("Add", &TapCounter::Add);
    }
    void Start() override { Show(); }
    void Update() override {
        // The press is tested before the release, so a press and release that arrive in the same
        // frame still count as one tap.
        if (Input::GetMouseButtonDown(0)) pressed_ = HitsMe();
        if (Input::GetMouseButtonUp(0)) {
            if (pressed_ && HitsMe()) Add(1);
            // Cleared wherever the finger lifts, so a press that ended elsewhere can't count with
            // a later release.
            pressed_ = false;
        }
        // The highlight doesn't test the position again: it stays on while a finger that pressed
        // here slides off, and sliding back before the release still counts.
        if (face) face->color = pressed_ && Input::GetMouseButton(0) ? Color{1, 0.8f, 0.3f} : Color{0.95f, 0.55f, 0.2f};
    }
    void Add(int n) {
        // The preferences hold the only copy of the count, read anew for each change, so nothing
        // here can drift from the stored value.
        PlayerPrefs::SetInt("testSceneTaps", PlayerPrefs::GetInt("testSceneTaps") + n);
        Show();
    }
    void Reset() {
        PlayerPrefs::SetInt("testSceneTaps", 0);
        Show();
    }

private:
    bool HitsMe() const {
        Camera* cam = Camera::main();
        if (!cam) return false;
        Vec3 m = Input::mousePosition();
        RaycastHit hit;
        // Only the object the ray reports counts, so a collider in front of this one takes the
        // tap. The camera at z -10 is well within the ray's length of 100.
        return Physics::Raycast(cam->ScreenPointToRay({m.x, m.y}), hit, 100) && hit.gameObject() == &gameObject();
    }
    void Show() {
        if (label) label->text = "Taps: " + std::to_string(PlayerPrefs::GetInt("testSceneTaps"));
    }
    bool pressed_ = false;
};

SpriteRenderer* AddSprite(Engine& e, const std::string& name, const std::string& art, Vec3 pos, Vec2 size, Color c,
                          int order) {
    return parts::Sprite(parts::Object(e, name, pos), art, size, c, order);
}

TextMesh* AddText(Engine& e, const std::string& name, const std::string& text, Vec3 pos, int size, Color c) {
    // Order 10 keeps the texts above the scene's sprites (0 to 3) and the sparkles (5).
    return parts::Text(parts::Object(e, name, pos), text, size, c, 10);
}

}  // namespace

void BuildTestScene(Engine& e) {
    GameObject* camObj = e.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographic = true;
    // Half the visible height, so the view runs from -4.8 to 4.8; the floor at -3.6, 2.4 high,
    // ends exactly at the lower edge.
    cam->orthographicSize = 4.8f;
    cam->backgroundColor = {0.55f, 0.8f, 0.95f, 1};

    AddSprite(e, "Floor", "TestScene/floor", {0, -3.6f, 0}, {5.4f, 2.4f}, {0.45f, 0.75f, 0.35f}, 0);
    AddSprite(e, "Sun", "TestScene/sun", {1.7f, 3.5f, 0}, {1.2f, 1.2f}, {1, 0.9f, 0.2f}, 1);
    AddSprite(e, "House", "TestScene/house", {-1.2f, -1.6f, 0}, {2.2f, 2.0f}, {0.8f, 0.35f, 0.3f}, 2);
    auto* pet = AddSprite(e, "Pet", "TestScene/pet", {1.2f, -1.9f, 0}, {1.4f, 1.4f}, {0.95f, 0.55f, 0.2f}, 3);
    auto* box = pet->gameObject().AddComponent<BoxCollider>();
    // Matches the picture's 1.4 by 1.4, so the touch area is what the player sees.
    box->size = {1.4f, 1.4f, 1};
    auto* counter = pet->gameObject().AddComponent<TapCounter>();
    counter->face = pet;

    AddText(e, "Title", "Vellop", {0, 2.2f, 0}, 64, {0.15f, 0.2f, 0.35f});
    // The label is attached after the counter was added, so the text given here stands until Show
    // runs with it.
    counter->label = AddText(e, "TapLabel", "Taps: 0", {0, 1.0f, 0}, 40, {0.15f, 0.2f, 0.35f});
    // Greetings in several scripts show that each line finds its faces and order.
    AddText(e, "Greetings", "Здраво · Xin chào · สวัสดี\nこんにちは · 안녕하세요 · 你好\nمرحبا Vellop 2024", {0, 0.05f, 0}, 22,
            {0.15f, 0.2f, 0.35f});

    GameObject* sparkles = e.CreateObject("Sparkles");
    sparkles->transform().SetLocalPosition({1.2f, -1.0f, 0});
    auto* ps = sparkles->AddComponent<ParticleSystem>();
    ps->startColor = {1, 1, 0.6f, 1};
    ps->emissionRate = 6;
    ps->gravity = 1.5f;
    ps->sortingOrder = 5;
}

}  // namespace scenes
