#include "services/ControlNotifications.hpp"

#include "engine/Log.hpp"

void ControlNotifications::ScheduleNotifications(bool isSleeping, int a, int b, int c, int d, int e, int f, int g) {
    CancelNotifications();
    last = {isSleeping, a, b, c, d, e, f, g};
    schedules++;
    engine::Log::Info("reminders handed over: sleeping ", isSleeping, ", sleep full in ", a, " s, sleep empty in ", b,
                      " s, fun ", c, " s, food ", d, " s, toilet ", e, " s, dirty ", f, " s, sick ", g, " s");
}

void ControlNotifications::CancelNotifications() {
    cancels++;
    engine::Log::Debug("reminders cancelled");
}

void ControlNotifications::SetNotifTexts(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size() && i < notifTexts.size(); ++i) notifTexts[i] = texts[i];
}
