/*
 * Blobs are created until the capacity is reached and then handed out again in ring order, each
 * placed and shown by the same code whether new or reused.
 */
#include "rooms/FoamPool.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"

engine::GameObject* FoamPool::NewBlob() {
    engine::GameObject* g = engine().CreateObject("Foam" + std::to_string(blobs_.size()), &gameObject());
    auto* s = g->AddComponent<engine::SpriteRenderer>();
    if (auto* model = foam ? foam->GetComponent<engine::SpriteRenderer>() : nullptr) {
        s->sprite = model->sprite;
        s->size = model->size;
        s->color = model->color;
        s->sortingOrder = model->sortingOrder;
        s->sortingLayer = model->sortingLayer;
    }
    blobs_.push_back(g);
    return g;
}

engine::GameObject* FoamPool::Make(engine::Vec3 position, engine::Quat rotation, float scaleX, float scaleY) {
    // Without this return, a zero capacity would index an empty vector below and take a remainder
    // by zero.
    if (capacity == 0) return nullptr;
    engine::GameObject* g = nullptr;
    if (blobs_.size() < capacity) {
        g = NewBlob();
    } else {
        // next_ stays 0 while the pool fills, so with 60 blobs the 61st call moves blob 0, the
        // 62nd blob 1, and after blob 59 it wraps.
        g = blobs_[next_];
        next_ = (next_ + 1) % blobs_.size();
        // The reused blob is drawn over the older ones again, as a new one would be.
        g->transform().SetAsLastSibling();
    }
    g->transform().SetPosition(position);
    g->transform().SetRotation(rotation);
    g->transform().SetLocalScale({scaleX, scaleY, 1});
    g->SetActive(true);
    return g;
}

void FoamPool::HideAll() {
    for (engine::GameObject* g : blobs_) g->SetActive(false);
}

std::size_t FoamPool::shown() const {
    std::size_t n = 0;
    for (engine::GameObject* g : blobs_)
        if (g->activeSelf()) ++n;
    return n;
}
