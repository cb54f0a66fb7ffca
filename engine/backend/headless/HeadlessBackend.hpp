#pragma once
// The deterministic backend: a fixed frame time, no window, silent sound. Each
// frame it records what would be drawn, so tests can read what a player would see.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Backend.hpp"
#include "engine/Math.hpp"
#include "engine/RenderList.hpp"

namespace engine {

struct RecordedDraw {
    std::string camera;   // name of the camera's object
    std::string object;   // path of the drawn object
    std::string kind;     // "sprite", "text" or "particles"
    std::string content;  // sprite name or text
    Color color;
    int sortingOrder = 0;
    Vec3 position;
    // Cut to `clip` (world x and y) when a clip rectangle holds the object.
    bool clipped = false;
    Rect clip;
};

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

    void Attach(Engine& engine) override;
    bool PollEvents(Engine& engine) override;
    void Render(Engine& engine) override;
    double NextFrameSeconds() override { return frameSeconds_; }

    void SetFrameSeconds(double s) { frameSeconds_ = s; }
    // What the last frame drew, back to front per camera.
    const std::vector<RecordedDraw>& lastFrame() const { return lastFrame_; }

private:
    double frameSeconds_;
    RenderList list_;
    std::vector<RecordedDraw> lastFrame_;
    // What each record was made from: while the tree and its names stay as they were, a
    // record made from the same camera and part has the same camera, object and kind.
    struct Source {
        const void* camera = nullptr;
        const void* part = nullptr;
    };
    std::vector<Source> sources_;
    std::uint64_t recordedStructure_ = ~std::uint64_t(0);
    std::uint64_t recordedNames_ = ~std::uint64_t(0);
};

}  // namespace engine
