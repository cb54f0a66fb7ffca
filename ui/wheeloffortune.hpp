#pragma once
// The wheel's spinning: the start sequence, the speed ramp on the physics step,
// the rim lights, the stop, and the screen's buttons by their names.
#include <string>

#include "engine/Component.hpp"

namespace engine {
class Animator;
class Camera;
}  // namespace engine
class tocakSrece;

class wheeloffortune : public engine::Component {
public:
    static constexpr float kTopSpeed = 10;
    static constexpr float kLightsTopSpeed = 2.4f;
    static constexpr double kStartDelay = 0.1;
    static constexpr int kSpinLoop = 97;
    static constexpr int kStopSound = 94;

    wheeloffortune();

    engine::Camera* HudCamera = nullptr;
    engine::Animator* animTocka = nullptr;
    engine::Animator* lampice = nullptr;
    tocakSrece* tocak = nullptr;
    bool okreciTocak = false;
    bool vrtiTocak = true;
    float brzina = 10;
    float ubrzanje = 200;
    std::string rez2dKamera, pom;

    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

    // One physics step of the speed ramp.
    void Ramp(float dt);
    void LampiceAnimacija(int stanje);
    void ZaustaviTocak();
    void Dugme_Stop_Klik();
    void Dugme_Close_Klik();
    void Dugme_Collect_Klik();
    void Dugme_Watch_Klik();
    void OdgledaoJeVideo();

private:
    engine::Task PokreniTocak();
    std::string NameUnderFinger() const;
    void SetPressed(const std::string& name, bool on);
    void ActByName(const std::string& name);
    int lastField_ = -1;
};
