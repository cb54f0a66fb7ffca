#pragma once
// The monkeys game-over screen: counts the game, keeps the high score, pays the
// run's coins into the mini-game pool once, and offers a restart or the way home.
#include <string>

#include "engine/Component.hpp"
#include "minigames/frame/ScreenPicker.hpp"

namespace engine {
class Camera;
class GameObject;
class TextMesh;
}
class kontrolaMajmuni;
class kontrolaZvukaMajmuni;

class KrajIgreEkran : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    static constexpr double kBlokada = 0.3;
    int KojaIgrica = 6;
    std::string reklameParametar = "KrajMiniIgriceMajmuni";
    bool blokirajKLik = false;
    engine::TextMesh* lastScoreTXT = nullptr;
    engine::TextMesh* highScoreTXT = nullptr;
    engine::TextMesh* CoinsScoreTXT = nullptr;
    engine::GameObject* loader = nullptr;
    engine::Camera* HudCamera = nullptr;
    kontrolaMajmuni* igra = nullptr;
    kontrolaZvukaMajmuni* pustiZvuk = nullptr;

    KrajIgreEkran();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Odblokiraj();
    void VratiMuziku();
    void Pritisnuto(const std::string& ime);

private:
    ScreenPicker dodir_;
};
