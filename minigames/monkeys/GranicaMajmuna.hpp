#pragma once
// A side border the monkeys walk into: the first monkey to reach a side since
// the top one last crossed the middle waits there, and any contact releases the
// other one, so the first waits until the other reaches a side too.
// GranicaLevo and GranicaDesno are its two sides.
#include "engine/Component.hpp"

namespace engine {
class Collider2D;
}
class KretanjeMajmuna;
class kontrolaMajmuni;

class GranicaMajmuna : public engine::Component {
public:
    KretanjeMajmuna* majmunGore = nullptr;
    KretanjeMajmuna* majmunDole = nullptr;
    kontrolaMajmuni* glavna = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
