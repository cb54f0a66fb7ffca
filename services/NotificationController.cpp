/*
 * Passes reminders to the platform's notification service and clears them when the player comes
 * back to the game. Awake claims `instance` and delivers what is due, and Update repeats that
 * delivery at intervals. On resume, OnApplicationPause delivers again, logs the status of the ids,
 * reads which reminder opened the app and then cancels; the cancel comes last because delivery and
 * the status log must see the reminders before it.
 */
#include "services/NotificationController.hpp"

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "platform/LocalNotifications.hpp"

NotificationController* NotificationController::instance = nullptr;

void NotificationController::Awake() {
    instance = this;
    engine().DontDestroyOnLoad(&gameObject());
    // What came due while the game was closed is shown before the first scene
    // load cancels the rest.
    platform::LocalNotifications::Current().DeliverDue(engine::Clock::UnixSeconds());
}

void NotificationController::OnDestroy() {
    // A newer controller may have taken `instance` in its Awake; destroying the older one must not
    // clear that.
    if (instance == this) instance = nullptr;
}

void NotificationController::Update() {
    // The desktop keeps running frames while the window is minimised: that is when
    // a reminder comes due.
    sinceCheck_ += engine::Time::unscaledDeltaTime();
    // The sum uses unscaled time, so a time scale of 0 does not hold reminders back. It restarts
    // from 0 instead of keeping the remainder, so a 5 s frame causes one delivery, not five.
    if (sinceCheck_ < kDeliveryCheckSeconds) return;
    sinceCheck_ = 0;
    platform::LocalNotifications::Current().DeliverDue(engine::Clock::UnixSeconds());
}

void NotificationController::OnApplicationPause(bool paused) {
    if (paused || instance != this) return;
    engine::Log::Info("NotificationTag  VRACA SE ili ULAZU U IGRU");
    // Whatever came due in the background has been shown by now; pending ones must
    // not fire during play, whatever the microphone permission.
    platform::LocalNotifications::Current().DeliverDue(engine::Clock::UnixSeconds());
    // Only logs: ids 0 to 33 inclusive, 34 lines on each resume.
    for (int id = 0; id <= 33; ++id) CheckStatus(id);
    // The returned text is dropped here; the call is made for its log line and for the cancel at
    // its end.
    GetInfoOfNotificationWhichOpenedTheApp();
}

void NotificationController::ScheduleNotification(const std::string& notifText, int, long long secondsUntilNotif,
                                                  int notifId_xml) {
    engine::Log::Info("NotificationTag, ScheduleNotification: ", notifText, " t: ", secondsUntilNotif);
    long long delay = secondsUntilNotif;
    // The requested delay is ignored in test mode. With testAddSec at 0 the first call gets 30 and
    // leaves 30, so the second gets 60. Cancelling does not reset the counter, so later delays
    // keep growing.
    if (m_TestNotifications) {
        delay = testAddSec + 30;
        testAddSec += 30;
    }
    auto& service = platform::LocalNotifications::Current();
    platform::LocalNotification n;
    n.id = notifId_xml;
    n.number = notifId_xml;
    n.channel = kChannelId;
    n.title = service.ProductName();
    n.text = notifText;
    n.smallIcon = kSmallIcon;
    n.fireUnix = engine::Clock::UnixSeconds() + double(delay);
    service.Send(n);
    engine::Log::Info("NotificationTag, Send Notif : ", notifId_xml);
}

void NotificationController::CancelAllNotif() {
    platform::LocalNotifications::Current().CancelAll();
    engine::Log::Info("NotificationTag, CancelAllNotif");
}

void NotificationController::CancelWithoutController() {
    platform::LocalNotifications::Current().CancelAll();
    engine::Log::Warning("reminders: no notification controller; cancelled through the platform");
}

void NotificationController::CheckStatus(int id) {
    switch (platform::LocalNotifications::Current().Status(id)) {
        case platform::NotificationStatus::Unknown: engine::Log::Debug("NotificationTag, sa ID: ", id, " je Unknown"); break;
        case platform::NotificationStatus::Scheduled: engine::Log::Debug("NotificationTag, sa ID: ", id, " je Scheduled"); break;
        case platform::NotificationStatus::Delivered: engine::Log::Debug("NotificationTag, sa ID: ", id, " je Delivered"); break;
    }
}

// Gives the opening reminder's intentData, or "no notification" when there was none. It cancels
// everything in both cases, so it is not a plain getter.
std::string NotificationController::GetInfoOfNotificationWhichOpenedTheApp() {
    std::optional<platform::LocalNotification> opened = platform::LocalNotifications::Current().OpenedBy();
    std::string result = "no notification";
    if (opened) {
        engine::Log::Info("NotificationTag, opened by id ", opened->id, ", number ", opened->number, ", title ",
                          opened->title, ", text ", opened->text, ", data ", opened->intentData);
        result = opened->intentData;
    }
    CancelAllNotif();
    return result;
}
