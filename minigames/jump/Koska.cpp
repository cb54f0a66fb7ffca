/*
 * Flies a bone along a quadratic curve from where PokupioTe found it to a target whose position is
 * read again each frame. Within 0.15 on both axes it goes back to its pool, or is just switched
 * off if the holder doesn't know it.
 */
#include "minigames/jump/Koska.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "minigames/jump/KontrolaPlatformiNaSceni.hpp"
#include "minigames/jump/Pudla.hpp"

// A pooled bone is used again, so a flight left unfinished must not resume.
void Koska::OnEnable() {
    PokupioTeBre = false;
    BezierTime = 0;
}

void Koska::PokupioTe(engine::Transform* target) {
    if (!target || PokupioTeBre) return;
    Kuche = target;
    const engine::Vec3 p = transform().position();
    StartX = p.x;
    StartY = p.y;
    BezierTime = 0;
    PokupioTeBre = true;
}

void Koska::Update() {
    if (!PokupioTeBre || !Kuche) return;
    float t = BezierTime + static_cast<float>(engine().time().deltaTime) * (Pudla::ZmajKoske ? 3.7f : 1.3f);
    if (t >= 1) t = 0;
    BezierTime = t;
    const engine::Vec3 end = Kuche->position();
    EndX = end.x;
    EndY = end.y;
    // Lies behind the start, away from the target: start 0 and end 2 give -1, so the bone first
    // swings back.
    ControllX = StartX + (StartX - EndX) * 0.5f;
    ControllY = StartY + (StartY - EndY) * 0.5f;
    const float u = 1 - t;
    CurveX = u * u * StartX + 2 * t * u * ControllX + t * t * EndX;
    CurveY = u * u * StartY + 2 * t * u * ControllY + t * t * EndY;
    transform().SetPosition({CurveX, CurveY, 0});
    if (std::fabs(CurveX - EndX) < 0.15f && std::fabs(CurveY - EndY) < 0.15f) {
        PokupioTeBre = false;
        if (!holder || !holder->SwitchOff(gameObject())) gameObject().SetActive(false);
    }
}
