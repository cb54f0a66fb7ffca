#pragma once
// Small helpers the scene builders share: a placed object, a sprite, a text, a hit box.
#include <string>

#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"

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
}  // namespace parts

}  // namespace scenes
