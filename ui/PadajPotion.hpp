#pragma once
// A bought potion falling from its shelf onto the pile along a quadratic curve.
#include <random>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class PadajPotion : public engine::Component {
public:
    float krajY = -3.7f;
    float zPozicija = -60;
    engine::Vec3 krajnja_pozicija{};
    float StartX = 0, StartY = 0, EndX = 0, EndY = 0, ControllX = 0, ControllY = 0;
    float BezierTime = 0;
    float normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace = 1;
    bool skace = false;
    float CurveX = 0, CurveY = 0;

    void Start() override;
    void Update() override;
    void Setuj_Bezijera();
    // One step of the flight; public so the flight can be followed frame by frame.
    void Step(float dt);
    // The speed of a shelf, by the name of the copy dropped from it.
    static float SpeedFor(const std::string& name);

private:
    std::mt19937 rng_{std::random_device{}()};
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
};
