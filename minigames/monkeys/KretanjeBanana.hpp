#pragma once
// A thrown banana, shrink banana or bomb: flies straight along its angle each
// physics step and reports the first trigger it meets to the play controller.
#include "engine/Component.hpp"

namespace engine {
class Collider2D;
}
class kontrolaEkrana;
class kontrolaMajmuni;

class KretanjeBanana : public engine::Component {
public:
    bool kreni = false;
    float Speed = 8;
    float ugao = 0;  // degrees
    kontrolaEkrana* upaliEkran = nullptr;
    kontrolaMajmuni* glavna = nullptr;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
