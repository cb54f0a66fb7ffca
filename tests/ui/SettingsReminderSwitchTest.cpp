// The settings screen's notification switch decides whether the next time the game
// goes to the background plans reminders.
#include <gtest/gtest.h>

#include "core/ConstSet.hpp"
#include "platform/LocalNotifications.hpp"
#include "services/Comunication.hpp"
#include "tests/ui/ScreensFixture.hpp"

namespace {

TEST(SettingsReminderSwitch, SwitchedOffAPausePlansNothingAndOnAgainItPlansTheSet) {
    auto notes = std::make_shared<platform::FakeNotifications>();
    platform::LocalNotifications::SetCurrent(notes);
    screenstest::House h;
    auto pauseAndResume = [&] {
        // The game's own pause: no platform screen is up.
        Comunication::moguNotifikacije = true;
        h.e.ApplicationPause(true);
        const std::size_t planned = notes->scheduled.size();
        h.e.ApplicationPause(false);
        h.Seconds(0.1);
        return planned;
    };
    ASSERT_TRUE(ConstSet::notificationOn);
    h.nav().FullScreenSettings();
    h.Seconds(0.1);
    h.TapObject("Full Screen (0) - Settings/ListFrame/Content/Rows/Notifications");
    h.Seconds(0.25);
    ASSERT_FALSE(ConstSet::notificationOn);
    EXPECT_EQ(pauseAndResume(), 0u);

    h.TapObject("Full Screen (0) - Settings/ListFrame/Content/Rows/Notifications");
    h.Seconds(0.25);
    ASSERT_TRUE(ConstSet::notificationOn);
    EXPECT_EQ(pauseAndResume(), 5u);
    platform::LocalNotifications::SetCurrent(std::make_shared<platform::FakeNotifications>());
}

}  // namespace
