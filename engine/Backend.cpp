/*
 * Runs one frame in a fixed order; a close request does not cut it short.
 */
#include "engine/Backend.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace engine {

void RunFrame(Engine& engine, Backend& backend) {
    if (!backend.PollEvents(engine)) engine.RequestQuit();
    engine.Step(backend.NextFrameSeconds());
    backend.Render(engine);
    // Captures follow Render because Screenshot writes the last drawn frame.
    for (const std::string& file : engine.TakeCaptureRequests())
        if (!backend.Screenshot(engine, file))
            Log::Warning("screen capture: this backend draws no pixels; ", file, " is not written");
    engine.FinishFrame();
}

}  // namespace engine
