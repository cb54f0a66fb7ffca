#pragma once
// The empty-plate mark: shown a moment after a plate is left without a shown item.
#include "engine/Component.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ProveraHranaNaTanjiru : public engine::Component {
public:
    static constexpr double kDelay = 0.05;
    ProveraHranaNaTanjiru();
    engine::Transform* tanjir = nullptr;
    engine::GameObject* prazno = nullptr;
    void ProveriTanjire();

private:
    engine::Task Check();
};
