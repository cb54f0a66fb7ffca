#pragma once
// Small reusable behaviours that scene objects carry: timed hiding, showing and
// destroying, draw order for particles and texts, the soap-bubble collision
// counter, the tall-screen camera band, and (debug builds only) the animation test key.
#include <random>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class Animator;
class GameObject;
}

// The game's sorting layers by name; an unknown name is logged and draws as "Default".
int SortingLayerId(std::string_view name);

// Each time shown, hides its own object `time` seconds later.
class TurnOffObjectAfter : public engine::Component {
public:
    TurnOffObjectAfter();
    float time = 1;
    void OnEnable() override;
    void TurnOffNow();

private:
    engine::Task TurnOff();
};

// Each time shown, hides its first child and shows it again after a while.
class ActivateChildAfter : public engine::Component {
public:
    float activateChildAfter = 0;
    bool randomizator = false;  // +-0.1 s, uniformly
    void OnEnable() override;

private:
    engine::Task Wait(float seconds);
    std::mt19937 rng_{std::random_device{}()};
};

// At start, destroys its own object after `destroyAfter` seconds.
class DestroyAfter : public engine::Component {
public:
    float destroyAfter = 2;
    void Start() override;
};

class DestroyAfter2s : public engine::Component {
public:
    void Start() override;
};

// Each time shown, puts its particles in a draw layer, optionally in a random bright colour.
class ParticlesSortingLayers : public engine::Component {
public:
    std::string ime_lejera = "Default";
    int rb_u_lejeru = 0;
    bool random_pocetna_boja = false;
    static constexpr engine::Color kColours[7] = {
        {1, 0, 0, 1}, {0, 1, 1, 1}, {1, 0.92156863f, 0.015686275f, 1}, {0, 0, 1, 1},
        {0, 1, 0, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}};
    void OnEnable() override;
    int sortingLayer() const { return layer_; }

private:
    int layer_ = 0;
    std::mt19937 rng_{std::random_device{}()};
};

// At start, sets its sprite's or particles' draw layer and order.
class LayerForParticle : public engine::Component {
public:
    std::string layer = "Default";
    int order = 0;
    void Start() override;
};

// At start and on RefreshText, sets its text's draw layer and order.
class TextLayer : public engine::Component {
public:
    TextLayer();
    std::string layerName = "Default";
    int sortingOrder = 0;
    void Start() override { RefreshText(); }
    void RefreshText();
};

// A soap bubble survives exactly ConstSet::collisionCountForSoap particle collisions.
class ParticleCollisionSc : public engine::Component {
public:
    int kocnica = 0;
    // One particle collision reported to this object.
    void OnParticleCollision();
    void OnParticleCollision(engine::GameObject&) override { OnParticleCollision(); }
};

// On screens taller than 9:16, draws the camera in a centred 9:16 band.
class FixIphoneXCamera : public engine::Component {
public:
    static constexpr float kTallestAspect = 0.55f;
    static constexpr float kBandAspect = 0.5625f;
    bool enableFix = true;
    // Static by design: the first run's screen size is kept once a camera was moved.
    static bool pomerioKameru;
    static int width, height;
    void Awake() override;
    // The viewport for a screen of that size, or nothing when the screen is not tall.
    static bool BandFor(int w, int h, engine::Rect& viewport);
};

#ifndef NDEBUG
// Developer aid: releasing Space sets a bool of the first animator, and 2 s later one of the second.
class TestSkripta : public engine::Component {
public:
    engine::Animator* Animator1 = nullptr;
    engine::Animator* Animator2 = nullptr;
    void Update() override;

private:
    engine::Task Later();
};
#endif
