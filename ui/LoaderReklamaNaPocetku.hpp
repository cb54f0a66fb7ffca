#pragma once
// The entry screen's loading bar: fills in six seconds whatever happens; it does
// not end the screen.
#include "engine/Component.hpp"

namespace engine {
class Transform;
}

class LoaderReklamaNaPocetku : public engine::Component {
public:
    static constexpr float kFull = 6;
    engine::Transform* loader_bar = nullptr;
    float procenat = 0;
    void Update() override;
};
