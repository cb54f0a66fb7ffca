#pragma once
// Taps on the board's screen by the name of the object hit: the press remembers
// the name and sets its button's "dugmePritisnuto", the release acts only over
// the same name, and the bool is cleared whatever the outcome.
#include <string>

namespace engine {
class Camera;
}

class IksOksDodir {
public:
    static constexpr float kDomet = 30;
    // Called once a frame; the name to act on when a tap completed there, else empty.
    std::string Poll(engine::Camera* camera);
    static std::string NameAt(engine::Camera* camera, float x, float y);

private:
    static void Animate(const std::string& name, bool on);
    std::string pritisnuto_;
};
