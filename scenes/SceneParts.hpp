#pragma once
// Small helpers the scene builders share: a placed object, a sprite, a text, a hit box,
// the main camera, a text in the player's language, an item's own picture in a slot.
#include <string>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "ui/ItemPicture.hpp"
#include "ui/xmlParserUIText.hpp"

namespace scenes {

namespace parts {
inline engine::GameObject* Object(engine::Engine& e, const std::string& name, engine::Vec3 pos,
                                  engine::GameObject* parent = nullptr) {
    engine::GameObject* g = e.CreateObject(name, parent);
    g->transform().SetLocalPosition(pos);
    return g;
}
inline engine::SpriteRenderer* Sprite(engine::GameObject* g, const std::string& art, engine::Vec2 size,
                                      engine::Color c, int order) {
    auto* s = g->AddComponent<engine::SpriteRenderer>();
    s->sprite = art;
    s->size = size;
    s->color = c;
    s->sortingOrder = order;
    return s;
}
inline engine::TextMesh* Text(engine::GameObject* g, const std::string& text, int size, engine::Color c,
                              int order = 30) {
    auto* t = g->AddComponent<engine::TextMesh>();
    t->text = text;
    t->fontSize = size;
    t->characterSize = 0.1f;
    t->color = c;
    t->sortingOrder = order;
    return t;
}
// A box the pointer can hit, the size of the object's drawing.
inline engine::BoxCollider* Hit(engine::GameObject* g, engine::Vec2 size) {
    auto* b = g->AddComponent<engine::BoxCollider>();
    b->size = {size.x, size.y, 0.1f};
    return b;
}
constexpr engine::Color kInk{0.15f, 0.2f, 0.35f, 1};
// The scene's main camera: the phone screen's 9.6 units high, looking from `z` at the scene.
inline engine::Camera* MainCamera(engine::Engine& e, engine::Color background, float z = -10) {
    engine::GameObject* camObj = Object(e, "Main Camera", {0, 0, z});
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 4.8f;
    cam->backgroundColor = background;
    return cam;
}
}  // namespace parts

// Lists `text` on the interface reader of `screen` (added there when it has none), which puts
// entry `entry` of the player's language on it; wrap above 0 breaks the lines to that many columns.
inline void AddPanelText(engine::GameObject* screen, engine::GameObject* text, int entry,
                         const std::string& description, int wrap = 0) {
    if (!screen || !text || entry < 0) return;
    auto* reader = screen->GetComponent<xmlParserUIText>();
    if (!reader) reader = screen->AddComponent<xmlParserUIText>();
    xmlParserUIText::Texts t;
    t.description = description;
    t.textTransform = text;
    t.xmlIndex = entry;
    t.wrapColumns = wrap;
    reader->texts.push_back(t);
}

namespace parts {
// An item's own picture at `at` under `parent`, fitted into `box` (a wardrobe piece
// has two layers; three leave room for any item).
inline ItemPicture* ItemPictureIn(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, engine::Vec2 box,
                                  int order) {
    engine::GameObject* g = Object(e, "Picture", at, parent);
    auto* picture = g->AddComponent<ItemPicture>();
    picture->box = box;
    picture->sortingOrder = order;
    for (int l = 0; l < 3; ++l) {
        engine::SpriteRenderer* layer = Sprite(Object(e, "Layer" + std::to_string(l), {}, g), "", box,
                                               engine::Color::White(), order);
        layer->gameObject().SetActive(false);
        picture->layers.push_back(layer);
    }
    return picture;
}
}  // namespace parts

}  // namespace scenes
