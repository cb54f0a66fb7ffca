#pragma once
// The snake scene's sounds by id: 1 button, 2 death, 3 revive, 4 special, 5 food.
#include <vector>

#include "engine/AudioSource.hpp"
#include "engine/Component.hpp"

class ZvuciSveZmija : public engine::Component {
public:
    std::vector<engine::AudioSource*> zvuciSvi;
    ZvuciSveZmija();
    void PustiZvuk(int id);
};
