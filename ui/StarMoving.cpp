/*
 * Flies the star in steps driven by flags. InitializeStar sets the start, the targets and the
 * flags; each Step then moves, turns and scales by the frame time. Moving and turning run
 * together, growth begins on arrival, and the turn may settle only after growth has ended.
 * Position and scale are set on this object, rotation on its first child. When all three flags are
 * down, the landing message goes out and stepping stops.
 */
#include "ui/StarMoving.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace {

// Brings angles to one turn so that they can be compared: -30 gives 330 and 370 gives 10.
float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    return d;
}

engine::Vec3 Wrapped(engine::Vec3 e) { return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)}; }

engine::Vec3 ScaleTowards(engine::Vec3 cur, engine::Vec3 target, float maxDelta) {
    const engine::Vec3 d = target - cur;
    const float len = d.Length();
    // Returning the target itself avoids overshooting, and the tiny-length test avoids dividing by
    // zero.
    if (len <= maxDelta || len < 1e-9f) return target;
    return cur + d / len * maxDelta;
}

}  // namespace

StarMoving::StarMoving() { Expose("StartLevelUpAnim", &StarMoving::StartLevelUpAnim); }

engine::Transform* StarMoving::Child() const {
    return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

void StarMoving::InitializeStar(engine::Vec3 startGlobPos, engine::Vec3 endGlobPos, engine::Quat startLokRotation,
                                engine::Quat endLokRotation) {
    if (levelNumberText) levelNumberText->SetActive(false);
    // The star keeps its own depth; only x and y come from the given positions.
    const float z = transform().position().z;
    transform().SetPosition({startGlobPos.x, startGlobPos.y, z});
    transform().SetLocalScale(StartScale);
    EndPosition = {endGlobPos.x, endGlobPos.y, z};
    startRotation = startLokRotation;
    endRotation = endLokRotation;
    if (engine::Transform* c = Child()) c->SetLocalRotation(startRotation);
    rotateStar = moveStar = moveAndRotateStar = true;
    scaleStar = false;
}

void StarMoving::StartLevelUpAnim() {
    if (LevelUpScript) LevelUpScript->gameObject().SendMessage("StartLevelUpAnimation");
}

void StarMoving::Update() {
    if (moveAndRotateStar) Step(engine::Time::deltaTime());
}

void StarMoving::Step(float dt) {
    if (!moveAndRotateStar) return;
    if (moveStar) {
        const engine::Vec3 p = transform().position();
        const engine::Vec3 d = EndPosition - p;
        const float len = d.Length();
        const float step = moveSpeed * dt;
        // At speed 5 a frame of 0.02 s moves the star 0.1; with that much or less left, it lands
        // on the end point exactly.
        engine::Vec3 next = len <= step ? EndPosition : p + d / len * step;
        transform().SetPosition(next);
        if (engine::Vec3::Distance(next, EndPosition) < 0.05f) {
            transform().SetPosition(EndPosition);
            moveStar = false;
            scaleStar = true;
        }
    }
    if (rotateStar) {
        const float turn = rotationSpeed * dt;
        rotacija += turn;
        engine::Transform* c = Child();
        if (c) c->Rotate({0, 0, turn});
        // Scaling runs further down, so the turn can settle at the earliest in the frame after
        // growth ends.
        if (!moveStar && !scaleStar) {
            const float distance =
                c ? engine::Vec3::Distance(Wrapped(c->localEulerAngles()), Wrapped(endRotation.EulerAngles())) : 0;
            const float turned = std::fabs(rotacija);
            // The default speed is negative, hence the absolute value. At 500 degrees a second the
            // star may settle after 2 s if its angles are near the end rotation, and must after
            // about 2.2 s. Without a child the distance is 0, so the first limit decides.
            if ((turned > kSettleTurn && distance < 5) || turned > kForceTurn) {
                if (c) c->SetLocalRotation(endRotation);
                rotateStar = false;
            }
        }
    }
    if (scaleStar) {
        const engine::Vec3 s = ScaleTowards(transform().localScale(), EndScale, scaleSpeed * dt);
        transform().SetLocalScale(s);
        if (engine::Vec3::Distance(s, EndScale) < 0.01f) {
            transform().SetLocalScale(EndScale);
            scaleStar = false;
        }
    }
    if (!moveStar && !rotateStar && !scaleStar) {
        StartLevelUpAnim();
        if (levelNumberText) levelNumberText->SetActive(true);
        moveAndRotateStar = false;
    }
}
