#pragma once
// The reminder services: the channel and the controller that lives across scenes.
// The gate makes them; a scene started directly (a test, `--scene N`) makes them
// when no controller lives yet, so the planner always has one.
#include "engine/Engine.hpp"
#include "services/NotificationController.hpp"
#include "services/NotificationInit.hpp"

namespace scenes {

inline void AddNotificationServices(engine::Engine& e) {
    if (NotificationController::instance) return;
    engine::GameObject* g = e.CreateObject("NotificationController");
    g->AddComponent<NotificationInit>();
    g->AddComponent<NotificationController>();
}

}  // namespace scenes
