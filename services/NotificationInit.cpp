/*
 * Describes the channel and registers it in Awake under the id that
 * NotificationController::ScheduleNotification puts on its reminders; both read kChannelId, so
 * change it there.
 */
#include "services/NotificationInit.hpp"

#include "services/NotificationController.hpp"

platform::NotificationChannel NotificationInit::Channel() {
    platform::NotificationChannel c;
    c.id = NotificationController::kChannelId;
    c.name = "Vellop";
    c.description = "Generic notifications";
    c.importance = 4;
    c.lockScreenVisibility = 0;
    c.canBypassDnd = c.canShowBadge = c.enableLights = c.enableVibration = false;
    return c;
}

void NotificationInit::Awake() { platform::LocalNotifications::Current().RegisterChannel(Channel()); }
