#pragma once
// The platform generator on the scene: every pool slot of the generator has
// an object, made with the scene or, when a climb has every one of a kind in
// view, the moment its pool takes one more; this keeps each object where its
// slot says, moves the moving kinds, plays the break and vanish, and hands
// what fell below the camera back to its pool.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "minigames/jump/JumpRandom.hpp"
#include "minigames/jump/KontrolaPlatformi.hpp"
#include "minigames/jump/NestajanjeSprite.hpp"
#include "minigames/jump/PrekidacPlatforma.hpp"

class KontrolaPlatformiNaSceni : public engine::Component {
public:
    enum class Vrsta {
        Obicna, LevoDesno, LevoDesno2, Lazna, Lazna2, GoreDole, Nestajuca, Prekidac, Tutorijal,
        Feder, Trampolina, Elisa, Raketa, Monster, Koska, Count
    };
    static constexpr float kLevoDesnoBrzina = 1.4f;  // units per second at speed 1
    static constexpr float kLevoDesnoGranica = 2.3f;
    static constexpr float kGoreDoleBrzina = 0.9f;
    static constexpr float kGoreDoleHod = 0.7f;     // either way from its place
    static constexpr double kPucanje = 0.35;        // a fake's break, a vanishing platform's fade

    // The draws' seed; taken at Start (scripted runs pass the same clock, so the same climb).
    std::optional<std::uint32_t> seed;
    // Shown on the first game only, with the tutorial layout.
    engine::GameObject* Objashnjenje = nullptr;
    // Makes the object of a kind's next slot (its index given), as the scene made the others.
    std::function<engine::GameObject*(Vrsta, int)> Napravi;

    KontrolaPlatformiNaSceni();

    // The pool a kind's objects mirror, and how many objects it needs.
    PlatformPool& Pool(Vrsta v);
    // One object a slot, in order.
    void Dodaj(Vrsta v, engine::GameObject* object);
    // How many objects stand for a kind's slots.
    int Objekata(Vrsta v) const { return static_cast<int>(holders_[static_cast<std::size_t>(v)].members.size()); }

    void Start() override;
    void Update() override;

    // The jumper climbed five more units past `height`.
    void Presao5Metra(float height, bool flying);
    // A pooled object (or the object carrying it) goes back to its pool; false if it is not pooled.
    bool SwitchOff(engine::GameObject& g);
    void PromeniStanje();
    void UgasiSe(engine::GameObject& platform);  // a vanishing platform fades out
    void Pukni(engine::GameObject& platform);    // a fake platform breaks
    void Skocio(engine::GameObject& thrower);    // a spring or trampoline springs

    // Brings every object in line with its slot now (the generator is also driven from outside).
    void Sync();

    KontrolaPlatformi& generator() { return gen_; }
    bool tutorijal() const { return tutorijal_; }
    engine::GameObject* ObjectOf(Vrsta v, int index) const;

private:
    struct Stanje {
        engine::GameObject* object = nullptr;
        engine::SpriteRenderer* picture = nullptr;
        engine::Collider2D* surface = nullptr;
        float x = 0, y = 0;
        float dir = 1;
        unsigned placed = 0;
        double umireOd = -1;  // breaking or fading since
        bool pada = false;    // a fake falls while it breaks
        bool vidjen = false;
        NestajanjeSprite nestajanje;
        PrekidacPlatforma prekidac;
        double skocioDo = -1;
    };
    struct Holder {
        std::vector<Stanje> members;
    };
    Holder& H(Vrsta v) { return holders_[static_cast<std::size_t>(v)]; }
    void Placed(Vrsta v, Stanje& s, const PoolSlot& slot);
    void Move(Vrsta v, Stanje& s, PoolSlot& slot, double dt);
    bool Find(const engine::GameObject& g, Vrsta* v, int* index) const;
    void Dopuni();

    SeededJumpRandom random_{1};
    KontrolaPlatformi gen_;
    std::vector<Holder> holders_;
    bool tutorijal_ = false;
    bool started_ = false;
    bool bezObjekta_ = false;  // warned once that a slot has no object
    float pocetnaKamera_ = 0;
};
