#pragma once
// A background piece that moves a whole scenery span up once it has left the view.
#include "engine/Component.hpp"

class Oblak : public engine::Component {
public:
    float raspon = 100.0f;
    Oblak();
    void IdiGore();
};
