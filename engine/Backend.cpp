#include "engine/Backend.hpp"

#include "engine/Engine.hpp"

namespace engine {

void RunFrame(Engine& engine, Backend& backend) {
    if (!backend.PollEvents(engine)) engine.RequestQuit();
    engine.Step(backend.NextFrameSeconds());
    backend.Render(engine);
    engine.FinishFrame();
}

}  // namespace engine
