#pragma once
// Taps on the snake's screens by the name of the object hit: the press remembers
// the name and animates that button, the release acts only over the same name.
#include <string>

#include "engine/Camera.hpp"

class SnakeScreenButtons {
public:
    explicit SnakeScreenButtons(std::string pressBool) : pressBool_(std::move(pressBool)) {}
    // Called each frame; the name to act on when a tap completed, else "".
    std::string Poll(engine::Engine& e, engine::Camera* camera);
    void Reset();

private:
    void Animate(engine::Engine& e, bool on);
    std::string pressBool_;
    std::string pressed_;
};
