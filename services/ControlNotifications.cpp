/*
 * Turns the seconds until each need runs out into five delayed reminders and hands them to the
 * notification controller. ScheduleNotifications clears the old set, records the request and stops
 * there when reminders are switched off or no controller exists; otherwise it reads the clock
 * once, lets Plan build the set and sends each entry with its text. Plan gets the clock and the
 * random choice as arguments, so it touches no state of the component. SetNotifTexts has to run
 * before scheduling, because the text slots start out empty.
 */
#include "services/ControlNotifications.hpp"

#include <algorithm>
#include <random>

#include "core/ConstSet.hpp"
#include "core/StoredDate.hpp"
#include "engine/Clock.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "services/Comunication.hpp"
#include "services/NotificationController.hpp"
#include "ui/Localization.hpp"

namespace {

// These numbers and the lists below are positions in notifTexts, so each must stay below
// kTextCount.
constexpr int kAsleepText = 9, kTiredText = 10, kToiletText = 11, kDirtyText = 5, kSickText = 12;
const std::vector<int> kHungryTexts{1, 8};
const std::vector<int> kBoredTexts{0, 5, 6, 7};
const std::vector<int> kComebackTexts{2, 4, 3};
const std::vector<int> kMorningTexts{19, 20, 22};
const std::vector<int> kEveningTexts{19, 20, 21, 22};

long long Floored(long long d) { return std::max(0LL, d); }
long long Sent(long long d) { return std::max(ControlNotifications::kMinDelay, d); }

// Whole seconds from `now` to hh:00 today, or tomorrow when the hour has been reached.
long long UntilNext(const engine::DateTime& now, int hour) {
    engine::DateTime target = now.Date().AddHours(hour);
    if (now.Hour() >= hour) target = target.AddDays(1);
    return (target - now).ticks / engine::TimeSpan::TicksPerSecond;
}

}  // namespace

// The firing hour is the current hour plus the whole hours of the delay; it runs past 23 for a
// later day, which therefore falls outside the window too.
long long ControlNotifications::InWindow(long long delay, const engine::DateTime& now) {
    const long long d = Floored(delay);
    const long long h = now.Hour();
    const long long H = h + d / 3600;
    if (H >= 9 && H <= 21) return d;
    const long long clock = h * 3600 + now.Minute() * 60 + now.Second();
    // Both targets are 09:00 counted from today's midnight: 32400 is today's, 118800 (33 hours) is
    // tomorrow's. At 20:00 with a delay of 7200, H is 22, so the result is 118800 - 72000 = 46800,
    // or 13 hours.
    return (h <= 8 ? 32400 : 118800) - clock;
}

std::vector<ControlNotifications::Planned> ControlNotifications::Plan(const Request& r, bool sleeping,
                                                                     const engine::DateTime& now, const Pick& pick) {
    std::vector<Planned> out;
    long long need;
    int text;
    if (sleeping) {
        need = Floored(r.tNotifBedroomSleeping);
        text = kAsleepText;
    } else {
        // Ties go to the earlier of this order.
        struct Option {
            long long delay;
            int text;
            const std::vector<int>* texts;
        };
        const Option options[] = {{Floored(r.tNotifBedroomNotSleeping), kTiredText, nullptr},
                                  {Floored(r.tNotifKitchen), 0, &kHungryTexts},
                                  {Floored(r.tNotifBathroom), kToiletText, nullptr},
                                  {Floored(r.tNotifLiving), 0, &kBoredTexts},
                                  {Floored(r.tNotifDirty), kDirtyText, nullptr}};
        const Option* best = &options[0];
        for (const Option& o : options)
            if (o.delay < best->delay) best = &o;
        need = best->delay;
        // A null list means a fixed text; otherwise one is drawn, and only for the need that won.
        text = best->texts ? pick(*best->texts) : best->text;
    }
    out.push_back({kNeedId, Sent(InWindow(need, now)), text});
    out.push_back({kSickId, Sent(r.tNotifSick), kSickText});
    out.push_back({kComebackId, Sent(kComebackDelay), pick(kComebackTexts)});
    out.push_back({kMorningId, Sent(UntilNext(now, 8)), pick(kMorningTexts)});
    out.push_back({kEveningId, Sent(UntilNext(now, 20)), pick(kEveningTexts)});
    return out;
}

void ControlNotifications::ScheduleNotifications(bool isSleeping, int a, int b, int c, int d, int e, int f, int g) {
    // Cancelling comes before the checks below, so switching reminders off also removes those
    // already pending.
    CancelNotifications();
    schedules++;
    // Filled by position: the arguments must keep the order of Request's fields, since swapped
    // ints would still compile.
    last = {isSleeping, a, b, c, d, e, f, g};
    if (!Comunication::moguNotifikacije || !ConstSet::notificationOn) {
        engine::Log::Info("reminders: none scheduled (", !ConstSet::notificationOn ? "switched off in the settings"
                                                                                 : "the pause is the platform's own screen",
                          ")");
        return;
    }
    NotificationController* controller = NotificationController::instance;
    if (!controller) {
        engine::Log::Warning("reminders: no notification controller; nothing scheduled");
        return;
    }
    static std::mt19937 rng{std::random_device{}()};
    const Pick pick = [](const std::vector<int>& texts) {
        // The list must not be empty, or size() - 1 would wrap around.
        return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(rng)];
    };
    const engine::DateTime now = engine::Clock::Now();
    for (const Planned& p : Plan(last, ConstSet::isSleeping, now, pick)) {
        if (p.id == kNeedId) {
            // Stores the moment the need reminder fires, after the window and the floor, not the
            // moment the bar runs out.
            StoredDate::Save(kTimePrefKey, now.AddSeconds(double(p.delay)));
        }
        controller->ScheduleNotification(TextFor(p.text), 0, p.delay, p.id);
    }
}

std::string ControlNotifications::TextFor(int index) const {
    const std::string& text = notifTexts[std::size_t(index)];
    const std::string language = engine::PlayerPrefs::GetString("language", "Engleski");
    return language == "Arapski" ? Localization::ShapedFor(text, language) : text;
}

void ControlNotifications::CancelNotifications() {
    cancels++;
    engine::Log::Info("NOTIFIKACIJA CANCEL NOTIFICATIONS");
    if (NotificationController* controller = NotificationController::instance) controller->CancelAllNotif();
    else NotificationController::CancelWithoutController();
}

void ControlNotifications::SetNotifTexts(const std::vector<std::string>& texts) {
    if (texts.size() > notifTexts.size() && !reportedLongTexts_) {
        reportedLongTexts_ = true;
        engine::Log::Warning("reminders: the texts hold ", texts.size(), " entries; only the first ", notifTexts.size(),
                             " are used");
    }
    // A shorter list leaves the remaining slots as they were.
    for (std::size_t i = 0; i < texts.size() && i < notifTexts.size(); ++i) notifTexts[i] = texts[i];
}
