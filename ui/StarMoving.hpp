#pragma once
// The star of a level-up screen: it flies from the HUD's level star to the middle
// of the panel, turning as it goes, grows there, settles in its end rotation and
// then tells the screen it has landed ("StartLevelUpAnimation").
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class StarMoving : public engine::Component {
public:
    // Turned more than this in all, the star may settle once near its end rotation;
    // past the second it settles whatever its angle.
    static constexpr float kSettleTurn = 1000;
    static constexpr float kForceTurn = 1100;

    StarMoving();

    engine::GameObject* levelNumberText = nullptr;
    engine::Transform* LevelUpScript = nullptr;
    engine::Vec3 StartScale{0.8017157f, 0.8017157f, 1};
    engine::Vec3 EndScale{1.5f, 1.5f, 1};
    float moveSpeed = 5;
    float rotationSpeed = -500;
    float scaleSpeed = 2;
    engine::Vec3 EndPosition{};
    engine::Quat startRotation{};
    engine::Quat endRotation{};
    float rotacija = 0;
    bool moveAndRotateStar = false, moveStar = false, rotateStar = false, scaleStar = false;

    void InitializeStar(engine::Vec3 startGlobPos, engine::Vec3 endGlobPos, engine::Quat startLokRotation,
                        engine::Quat endLokRotation);
    void StartLevelUpAnim();
    void Update() override;
    // One frame of the flight.
    void Step(float dt);

private:
    engine::Transform* Child() const;
};
