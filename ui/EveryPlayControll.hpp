#pragma once
// The HUD's video-recording button, which this game keeps switched off: the button
// stays hidden and what it would send lands here and does nothing.
#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class EveryPlayControll : public engine::Component {
public:
    EveryPlayControll();
    void Awake() override { Proveri(); }

    engine::GameObject* recordDugme = nullptr;

    void Proveri();
    void UpaliloSeDugme() {}
    void SnimanjeDugme() {}
    void PokreniSnimanje() {}
    void ZaustaviSnimanje() {}
};
