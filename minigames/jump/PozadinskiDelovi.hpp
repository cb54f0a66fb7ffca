#pragma once
// On a background piece's picture: once it is out of view below the camera it
// tells its parent, which may move up ("IdiGore"; a parent may ignore it).
#include "engine/Component.hpp"

class PozadinskiDelovi : public engine::Component {
public:
    float visina = 1.0f;  // the picture's height, to know when it is wholly gone
    void Update() override;

private:
    bool videnIspod_ = false;
};
