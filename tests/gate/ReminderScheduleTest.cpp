// The desktop's reminder schedule: kept in the data folder across restarts, due
// reminders shown once, and a session without a notification service only logs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/LocalNotifications.hpp"
#include "tests/services/HubFixture.hpp"

namespace {

using platform::DesktopNotifications;
using platform::LocalNotification;
using platform::NotificationStatus;

// Stands in for the notification service and keeps what it is asked to show, in call order. A test
// that holds on to the shared pointer can read the list afterwards.
struct RecordingShower : platform::NotificationShower {
    std::vector<LocalNotification> shown;
    void Show(const LocalNotification& n) override { shown.push_back(n); }
};

LocalNotification Reminder(int id, double at, const std::string& text) {
    LocalNotification n;
    n.id = id;
    n.number = id;
    n.channel = "vellop";
    n.title = "Vellop";
    n.text = text;
    n.smallIcon = "icon_small";
    n.fireUnix = at;
    return n;
}

// The file is the only link between the three schedules. Three sends under two ids must come back
// as two entries.
TEST(ReminderSchedule, ThePendingRemindersSurviveARestart) {
    hubtest::TempDir dir("reminders");
    const auto file = dir.path / "reminders.xml";
    {
        // The inner scope destroys this schedule before the next one loads the file, as a closed
        // program would.
        DesktopNotifications first(file, std::make_shared<RecordingShower>());
        first.Send(Reminder(100, 1000.5, "Hungry! <come & feed me>"));
        first.Send(Reminder(121, 2000, "Brush your teeth"));
        first.Send(Reminder(100, 1500, "Time to play"));  // replaces the first 100
    }
    auto shower = std::make_shared<RecordingShower>();
    DesktopNotifications again(file, shower);
    auto need = again.Pending(100);
    ASSERT_TRUE(need);
    EXPECT_EQ(need->text, "Time to play");
    EXPECT_DOUBLE_EQ(need->fireUnix, 1500);
    EXPECT_EQ(need->channel, "vellop");
    ASSERT_TRUE(again.Pending(121));
    EXPECT_EQ(again.Entries().size(), 2u);

    // Closed past the first one's time: it is shown once on the next start, the
    // other stays pending.
    again.DeliverDue(1600);
    again.DeliverDue(1700);
    ASSERT_EQ(shower->shown.size(), 1u);
    EXPECT_EQ(shower->shown[0].text, "Time to play");
    EXPECT_EQ(again.Status(100), NotificationStatus::Delivered);
    EXPECT_EQ(again.Status(121), NotificationStatus::Scheduled);
    EXPECT_EQ(again.Status(7), NotificationStatus::Unknown);

    again.CancelAll();
    // The previous schedule is still alive here, so this passes only if the cancel reached the
    // file at once and not on destruction.
    DesktopNotifications third(file, shower);
    EXPECT_TRUE(third.Entries().empty()) << "a cancel is stored too";
}

TEST(ReminderSchedule, AScheduleThatIsNotOursStartsEmptyAndIsReplacedOnTheNextChange) {
    hubtest::TempDir dir("reminders-bad");
    const auto file = dir.path / "reminders.xml";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // schedule reads it.
    std::ofstream(file) << "<reminders><reminder id='3' fire='soon'><text>x</text></reminder><broken";
    // Has to exist before the schedule does, because the line it waits for is logged during
    // construction.
    hubtest::LogCapture log;
    DesktopNotifications n(file, std::make_shared<RecordingShower>());
    EXPECT_TRUE(n.Entries().empty());
    EXPECT_TRUE(log.Has("not a reminder schedule"));
    n.Send(Reminder(105, 86400, "Feeling sick"));
    DesktopNotifications again(file, std::make_shared<RecordingShower>());
    ASSERT_TRUE(again.Pending(105));
}

TEST(ReminderSchedule, WithoutASessionBusADueReminderIsLoggedAndNothingWaits) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    // Copied because changing the environment may invalidate the pointers from getenv. Afterwards
    // those pointers only tell whether a variable was set.
    const std::string oldBus = bus ? bus : "", oldRun = run ? run : "";
    hubtest::TempDir dir("reminders-nobus");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // A bus can also be found through a socket in the runtime directory, so this points to the
    // test's own directory.
    setenv("XDG_RUNTIME_DIR", dir.str().c_str(), 1);

    std::mutex m;
    std::vector<std::string> lines;
    // Called from the shower's thread while the test reads the lines, hence the mutex. It refers
    // to locals and must be replaced before they go.
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view s) {
        std::lock_guard lock(m);
        lines.emplace_back(s);
    });
    {
        DesktopNotifications n(dir.path / "reminders.xml", platform::MakeDesktopShower());
        n.Send(Reminder(100, 10, "Hungry!"));
        n.DeliverDue(20);
        // The shower works on its own thread; give it a moment to write its line.
        bool logged = false;
        // Waits at most 500 times 10 ms, five seconds. The lock is released before each sleep so
        // the sink can add its line.
        for (int i = 0; i < 500 && !logged; ++i) {
            {
                std::lock_guard lock(m);
                for (const auto& l : lines) logged = logged || l.find("Hungry!") != std::string::npos;
            }
            if (!logged) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(logged);
    }
    engine::Log::SetSink(previous);
    if (bus) setenv("DBUS_SESSION_BUS_ADDRESS", oldBus.c_str(), 1);
    if (run) setenv("XDG_RUNTIME_DIR", oldRun.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
