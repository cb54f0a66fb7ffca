#pragma once
// Taps on a mini-game screen by the name of the object hit: the press remembers
// the name (and animates that button), the release acts only over the same name,
// and the press animation is cleared whatever the outcome.
#include <string>

namespace engine {
class Camera;
}

class ScreenPicker {
public:
    // The animator bool of a pressed button: "dugmePritisnuto" on end and pause
    // screens, "Kliknuo" on revive screens (there only for names with "Dugme").
    explicit ScreenPicker(std::string pressBool = "dugmePritisnuto", bool onlyDugme = false)
        : pressBool_(std::move(pressBool)), onlyDugme_(onlyDugme) {}
    // Called each frame; returns the name to act on when a tap completed, else empty.
    std::string Poll(engine::Camera* camera);
    // The name hit through a screen point, at most 30 units away.
    static std::string NameAt(engine::Camera* camera, float x, float y);
    const std::string& pressed() const { return rez_; }

private:
    void Animate(const std::string& name, bool on);
    std::string pressBool_;
    bool onlyDugme_;
    std::string rez_, pom_;
};
