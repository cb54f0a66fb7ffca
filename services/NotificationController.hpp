#pragma once
// The game's side of the platform's local notifications: sending with an explicit
// id, cancelling all, the status of an id and the notification that opened the
// app. The newest controller is `instance`; it lives across scene loads.
#include <string>

#include "engine/Component.hpp"

class NotificationController : public engine::Component {
public:
    static constexpr const char* kChannelId = "vellop";
    static constexpr const char* kSmallIcon = "icon_small";
    static constexpr double kDeliveryCheckSeconds = 1;
    static NotificationController* instance;

    // Scene data: every notification fires 30, 60, 90... seconds from now.
    bool m_TestNotifications = false;
    int testAddSec = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void ScheduleNotification(const std::string& notifText, int notif_id_forImage, long long secondsUntilNotif,
                              int notifId_xml);
    void CancelAllNotif();
    void CheckStatus(int id);
    std::string GetInfoOfNotificationWhichOpenedTheApp();
    // Cancels straight through the platform when no controller is there, so a
    // reminder never fires during play for want of one.
    static void CancelWithoutController();

private:
    double sinceCheck_ = 0;
};
