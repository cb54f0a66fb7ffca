#pragma once
// Starts the platform's performance tuner when its object starts, with the
// fidelity and annotations fixed for this build, and logs each telemetry upload.
// The tuner runs until the game ends: its object survives scene loads, and a later
// copy destroys itself.
#include "engine/Component.hpp"

class PerformanceTuner : public engine::Component {
public:
    static PerformanceTuner* running;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
