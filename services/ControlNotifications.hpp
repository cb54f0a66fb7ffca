#pragma once
// The reminder planner. This first form keeps the last schedule it was handed (the
// reminders themselves are planned and shown by the platform services later).
#include <string>
#include <vector>

#include "engine/Component.hpp"

class ControlNotifications : public engine::Component {
public:
    struct Request {
        bool isSleeping = false;
        int tNotifBedroomSleeping = 0, tNotifBedroomNotSleeping = 0, tNotifLiving = 0, tNotifKitchen = 0,
            tNotifBathroom = 0, tNotifDirty = 0, tNotifSick = 0;
    };

    void ScheduleNotifications(bool isSleeping, int tNotifBedroomSleeping, int tNotifBedroomNotSleeping,
                               int tNotifLiving, int tNotifKitchen, int tNotifBathroom, int tNotifDirty,
                               int tNotifSick);
    void CancelNotifications();
    // Copies text i of `texts` into entry i of the reminder texts, for every i given.
    void SetNotifTexts(const std::vector<std::string>& texts);
    static constexpr int kTextCount = 23;
    std::vector<std::string> notifTexts = std::vector<std::string>(kTextCount);

    Request last;
    int schedules = 0;
    int cancels = 0;
};
