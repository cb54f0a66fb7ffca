#pragma once
// The magnet's wide collider: it travels with the jumper and hands what it
// reaches to the jumper, which takes only coins and bones from it.
#include "engine/Component.hpp"
#include "engine/Physics.hpp"

class Pudla;

class MagnetColl : public engine::Component {
public:
    Pudla* pudla = nullptr;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
