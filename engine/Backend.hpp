#pragma once
// What runs the engine's frames: the headless backend for tests and scripts, the
// desktop one for playing.
#include <string>

namespace engine {

class Engine;

class Backend {
public:
    virtual ~Backend() = default;
    // Installs the backend's sound output and microphone and sets the screen size.
    virtual void Attach(Engine& engine) = 0;
    // Collects window and input events; false once the player closed the window.
    virtual bool PollEvents(Engine& engine) = 0;
    // Draws the frame the engine has just updated.
    virtual void Render(Engine& engine) = 0;
    // Real seconds the next frame stands for.
    virtual double NextFrameSeconds() = 0;
    // Writes the last drawn frame as a PNG; false when this backend draws nothing.
    virtual bool Screenshot(Engine& /*engine*/, const std::string& /*path*/) { return false; }
};

// One whole frame: events, updates, drawing, end of frame.
void RunFrame(Engine& engine, Backend& backend);

}  // namespace engine
