#pragma once
// Registers the game's notification channel with the platform when it is created.
#include "engine/Component.hpp"
#include "platform/LocalNotifications.hpp"

class NotificationInit : public engine::Component {
public:
    static platform::NotificationChannel Channel();
    void Awake() override;
};
