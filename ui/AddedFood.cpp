/*
 * Keeps the children of this object as a pile, index 0 in front: OnEnable empties it, and
 * DodataHrana, run after a child is added, trims it from the end and spaces out the rest in depth.
 */
#include "ui/AddedFood.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

AddedFood::AddedFood() { Expose("DodataHrana", &AddedFood::DodataHrana); }

void AddedFood::OnEnable() {
    engine::Transform& t = transform();
    while (t.childCount() > 0) {
        engine::Transform* c = t.GetChild(t.childCount() - 1);
        // Destroying waits for the frame's end: take it off the pile now.
        c->SetParent(nullptr);
        engine().Destroy(&c->gameObject());
    }
}

void AddedFood::DodataHrana() {
    engine::Transform& t = transform();
    // With 52 children, indexes 51 and 50 go. Detaching lowers childCount at once, which ends the
    // loop.
    while (t.childCount() > kMaxShown) {
        engine::Transform* oldest = t.GetChild(t.childCount() - 1);
        oldest->SetParent(nullptr);
        engine().Destroy(&oldest->gameObject());
    }
    for (int i = 0; i < t.childCount(); ++i) {
        engine::Transform* c = t.GetChild(i);
        engine::Vec3 p = c->localPosition();
        c->SetLocalPosition({p.x, p.y, float(i) * kDepthStep});
    }
}
