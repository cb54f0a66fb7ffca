#pragma once
// A monkey walking its row: held at its height, it walks while the run lets it
// at the speed of its row (a small monkey a little faster), turns at the patrol
// limits it touches, and runs off the field after the end of a run.
// kretanjeMajmunaGore and kretanjeMajmunaDole are its two rows.
#include "engine/Component.hpp"

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
}
class kontrolaMajmuni;

class KretanjeMajmuna : public engine::Component {
public:
    engine::GameObject* majmun = nullptr;  // the object moved (its own when not set)
    bool levo = false, desno = true;        // the direction it sets out in
    bool DrugaVarijanta = false;            // neither halted nor resized
    int smer = 1;                           // +1 right, -1 left
    float korigovanjeBrzine = 1;
    engine::BoxCollider2D* kolMajmun = nullptr;
    float pozY = 0;
    bool stani = false;  // halted at a side until the other monkey reaches one
    bool smanjen = false;
    kontrolaMajmuni* glavna = nullptr;

    explicit KretanjeMajmuna(bool gore);
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool gore() const { return gore_; }

    // Stop-and-go, top monkey only: the roll a moment after it turned at the left limit.
    void ProveriStartStop();
    void KrajStartStop();

private:
    bool gore_;
};
