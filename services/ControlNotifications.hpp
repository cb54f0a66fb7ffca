#pragma once
// The reminder planner. When the game goes to the background the need model hands
// it the seconds until each bar runs out; it turns them into the reminder set:
// the need due first (id 100, kept between 09:00 and 21:59), sickness a day ahead
// (105), a comeback a week ahead (101) and the teeth brushing at 08:00 and 20:00
// (120, 121), each with a text of the current language.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/DateTime.hpp"

class ControlNotifications : public engine::Component {
public:
    static constexpr int kTextCount = 23;
    static constexpr int kNeedId = 100, kSickId = 105, kComebackId = 101, kMorningId = 120, kEveningId = 121;
    static constexpr long long kMinDelay = 60;
    static constexpr long long kComebackDelay = 604800;
    static constexpr std::string_view kTimePrefKey = "VremeNotifikacije";

    struct Request {
        bool isSleeping = false;
        int tNotifBedroomSleeping = 0, tNotifBedroomNotSleeping = 0, tNotifLiving = 0, tNotifKitchen = 0,
            tNotifBathroom = 0, tNotifDirty = 0, tNotifSick = 0;
    };
    // One reminder as it is sent: its id, its delay in seconds (after the window
    // rule and the 60-second floor) and the index of its text.
    struct Planned {
        int id;
        long long delay;
        int text;
        friend bool operator==(const Planned&, const Planned&) = default;
    };
    // Picks one of the listed text indices.
    using Pick = std::function<int(const std::vector<int>&)>;

    // The whole set for a request at local time `now`; `sleeping` is the game
    // state's sleeping flag, which chooses the asleep reminder.
    static std::vector<Planned> Plan(const Request& r, bool sleeping, const engine::DateTime& now, const Pick& pick);
    // The delay of the need reminder moved into 09:00-21:59 when it would fire
    // outside it (on a later day, before 09:00 or after 21:59).
    static long long InWindow(long long delay, const engine::DateTime& now);

    void ScheduleNotifications(bool isSleeping, int tNotifBedroomSleeping, int tNotifBedroomNotSleeping,
                               int tNotifLiving, int tNotifKitchen, int tNotifBathroom, int tNotifDirty,
                               int tNotifSick);
    void CancelNotifications();
    // Copies the texts by position; entries past the 23rd are ignored (logged once).
    void SetNotifTexts(const std::vector<std::string>& texts);
    std::vector<std::string> notifTexts = std::vector<std::string>(kTextCount);

    // The last request that was scheduled, and how often the planner was asked.
    Request last;
    int schedules = 0;
    int cancels = 0;

private:
    std::string TextFor(int index) const;
    bool reportedLongTexts_ = false;
};
