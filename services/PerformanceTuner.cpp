/*
 * Keeps one component as `running` and lets it alone start the platform tuner and report each
 * frame's length. The first to wake claims the pointer; a later one asks for its object's
 * destruction, and the checks in Start and Update keep it away from the tuner meanwhile.
 */
#include "services/PerformanceTuner.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "platform/PerformanceTuner.hpp"

PerformanceTuner* PerformanceTuner::running = nullptr;

void PerformanceTuner::Awake() {
    if (running && running != this) {
        engine().Destroy(&gameObject());
        return;
    }
    running = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void PerformanceTuner::OnDestroy() {
    if (running == this) running = nullptr;
}

void PerformanceTuner::Start() {
    if (running != this) return;
    platform::PerformanceTuner& tuner = platform::PerformanceTuner::Current();
    const platform::TunerCode code = tuner.Start(platform::TunerSettings{});
    engine::Log::Info("Android Performance Tuner started with code: ", platform::CodeName(code));
    // A tuner that was already running gets no second upload callback.
    if (code == platform::TunerCode::AlreadyStarted) return;
    tuner.OnUploaded([](const std::string& name) { engine::Log::Info("Telemetry uploaded with request name: ", name); });
}

void PerformanceTuner::Update() {
    if (running != this) return;
    platform::PerformanceTuner::Current().Frame(engine::Time::unscaledDeltaTime());
}
