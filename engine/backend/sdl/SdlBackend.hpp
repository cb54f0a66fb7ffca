#pragma once
// The desktop backend: a window (or SDL's offscreen driver with the software
// renderer, so the same frame gives the same pixels on every run), drawing of the
// engine's render state, mouse-as-touch input, keys and tilt, sound and microphone.
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_Sensor;

namespace engine {
class Engine;
}

namespace engine::sdl {

class SpriteArt;
class TextDrawer;

struct SdlOptions {
    bool offscreen = false;  // no window on screen; fixed frame time
    int width = 540;
    int height = 960;
    double offscreenFrameSeconds = 1.0 / 60.0;
};

class SdlBackend : public Backend {
public:
    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False (with the reason logged) when no window could be opened, e.g. no display.
    bool Open();
    const std::string& error() const { return error_; }

    void Attach(Engine& engine) override;
    bool PollEvents(Engine& engine) override;
    void Render(Engine& engine) override;
    double NextFrameSeconds() override;
    bool Screenshot(Engine& engine, const std::string& path) override;

    // The last drawn frame as RGBA bytes (width * height * 4).
    bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height);

private:
    void Draw(Engine& engine);
    SdlOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SpriteArt> art_;
    std::unique_ptr<TextDrawer> text_;
    std::string error_;
    bool videoInit_ = false;
    unsigned long long lastTicks_ = 0;
    int backgroundRequestsSeen_ = 0;
    bool tiltLeft_ = false, tiltRight_ = false;
    _SDL_Sensor* accelerometer_ = nullptr;  // a real one, where the machine has it
    bool sensorInit_ = false;
};

}  // namespace engine::sdl
