/*
 * Moves a potion along a quadratic Bezier curve to a random resting place. Start picks the end
 * point, Setuj_Bezijera fixes the curve from the current position and sets skace, and Update then
 * steps the flight until Step clears that flag.
 */
#include "ui/PadajPotion.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

float PadajPotion::SpeedFor(const std::string& name) {
    if (name == "Hrana0(Clone)") return 1.4f;
    if (name == "Hrana1(Clone)") return 1.5f;
    if (name == "Hrana2(Clone)") return 1.7f;
    if (name == "Hrana3(Clone)") return 2.0f;
    return 1;
}

void PadajPotion::Start() {
    krajnja_pozicija = {Uniform(-1, 1), krajY + Uniform(0.06f, 0.15f), zPozicija};
    Setuj_Bezijera();
}

void PadajPotion::Setuj_Bezijera() {
    BezierTime = 0;
    const engine::Vec3 p = transform().position();
    StartX = p.x;
    StartY = p.y;
    EndX = krajnja_pozicija.x;
    EndY = krajnja_pozicija.y;
    const float r = Uniform(-1.7f, -1.3f);
    // Dividing by a negative r puts the control point 59 to 77 percent of the way to the end: from
    // 2 to 0 with r = -1.5 it lies at about 0.67.
    ControllX = StartX + (StartX - EndX) / r;
    // The control point lies above the start when the end is below: from 0 down to -3.6 it is 2.4,
    // so the potion hops up before falling.
    ControllY = StartY + (StartY - EndY) / 1.5f;
    normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace = SpeedFor(gameObject().name());
    skace = true;
}

void PadajPotion::Update() {
    if (skace) Step(float(engine::Time::deltaTime()));
}

void PadajPotion::Step(float dt) {
    // The curve takes 1 / speed seconds: a speed of 2 reaches t = 1 after half a second.
    BezierTime += normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace * dt;
    const float t = BezierTime, u = 1 - t;
    CurveX = u * u * StartX + 2 * t * u * ControllX + t * t * EndX;
    CurveY = u * u * StartY + 2 * t * u * ControllY + t * t * EndY;
    transform().SetPosition({CurveX, CurveY, zPozicija});
    // Past the end the curve climbs away again: a potion below the pile's floor lands too.
    if ((std::fabs(CurveX - EndX) < 0.15f && std::fabs(CurveY - EndY) < 0.15f) || CurveY < -3.72f) {
        skace = false;
        // Snaps onto the exact end point, since the landing test accepts a distance of up to 0.15
        // on each axis.
        transform().SetPosition(krajnja_pozicija);
    }
}
