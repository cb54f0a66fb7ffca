#pragma once
// The photo screen: the newest photo in its frame, the arrows that slide to older
// and newer photos (round the ends), delete, and the share buttons.
#include <string>

#include "engine/Component.hpp"

namespace engine {
class Animator;
class Camera;
class GameObject;
class SpriteRenderer;
}
class ControlFlow;

class ShareImageFullScreenInterface : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    static constexpr double kShareDelay = 0.5;

    ShareImageFullScreenInterface();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const engine::Camera* HudCamera = nullptr;
    engine::GameObject* slika = nullptr;
    engine::GameObject* slika2 = nullptr;
    engine::SpriteRenderer* matGlavni = nullptr;
    engine::SpriteRenderer* matGlavni2 = nullptr;
    engine::Animator* anim1Slika = nullptr;
    engine::Animator* anim2Slika = nullptr;
    engine::GameObject* StrelicaLevo = nullptr;
    engine::GameObject* StrelicaDesno = nullptr;
    ControlFlow* ctrlFlow = nullptr;

    int brojka = 0;
    int trenutnoPrikazan = 0;
    bool prikazanPrimarni = true;
    std::string putanjaZaSerovanje;
    std::string pom;

    int TrenutnoPrikazan() const { return trenutnoPrikazan; }
    void PromeniMaterijal(const std::string& path, bool primarni);
    void PomeriLevo();
    void PomeriDesno();
    void ProveriKolikoSlikaIma();
    void KlikNa2DObjekat(const std::string& name);
    void ButtonClicked(int) {}

    // The copy a photo app is handed, beside the photo: Photo0n.igo.
    static std::string IgoFile(const std::string& png);
    // Copies left behind by a share that was cut short (the game closed meanwhile).
    static void RemoveLeftoverCopies();

private:
    void Opening();
    static bool PhotoExists(int n);
    void ShowArrows(bool on);
    void Slide(int target, const char* trigger);
    engine::GameObject* pressed_ = nullptr;
    engine::Task ShareInstagram();
    engine::Task ShareLater(const char* message);
    engine::Task ShareTumblr();
    void Hand(const char* message, const std::string& path);
};
