#pragma once
// A room button's own display of its bar: the percentage, the colour by value,
// the rising fill and the red alarm overlay below 3.
#include <string>

#include "engine/Component.hpp"
#include "engine/Gradient.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
}

class RoomButton : public engine::Component {
public:
    static constexpr float kAlarmBelow = 3;

    RoomButton();

    engine::GameObject* allRed = nullptr;
    engine::GameObject* particle = nullptr;
    engine::TextMesh* energyText = nullptr;
    engine::SpriteRenderer* colorProgress1 = nullptr;
    engine::SpriteRenderer* colorProgress2 = nullptr;
    engine::Gradient gradColor;
    engine::Transform* progressGame = nullptr;

    void PodesiProgress(float prog);
    // The label for a bar value: rounded half to even, clamped to 0..100, then "%".
    static std::string Label(float prog);
};
