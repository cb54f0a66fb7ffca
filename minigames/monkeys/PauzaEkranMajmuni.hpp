#pragma once
// The monkeys pause screen (on "PauzaEkran"): play waits, a projectile already in
// flight keeps flying; resume, restart or leave.
#include <string>

#include "engine/Component.hpp"
#include "minigames/frame/ScreenPicker.hpp"

namespace engine {
class Camera;
class GameObject;
}
class kontrolaEkrana;
class kontrolaMajmuni;
class kontrolaZvukaMajmuni;

class PauzaEkranMajmuni : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    engine::Camera* HudCamera = nullptr;
    kontrolaEkrana* upaliEkran = nullptr;
    kontrolaMajmuni* igra = nullptr;
    engine::GameObject* shakeEfekat = nullptr;
    engine::GameObject* Loader = nullptr;
    kontrolaZvukaMajmuni* zvuci = nullptr;

    void OnEnable() override;
    void Update() override;
    void Nastavi();
    void Pritisnuto(const std::string& ime);

private:
    void Zvuk(int id) const;
    ScreenPicker dodir_;
};
