// The reminder planner: which reminders a pause plans, when, and with which text.
#include <gtest/gtest.h>

#include <set>

#include "core/ConstSet.hpp"
#include "core/StoredDate.hpp"
#include "engine/DateTime.hpp"
#include "engine/Prefs.hpp"
#include "platform/Permissions.hpp"
#include "services/Comunication.hpp"
#include "services/ControlNotifications.hpp"
#include "services/NotificationInit.hpp"
#include "tests/gate/GateFixture.hpp"
#include "ui/Localization.hpp"

namespace {

using Planner = ControlNotifications;
using engine::DateTime;

// The text is dereferenced without a check, so it must be a valid date. It is read as local time,
// so the tests keep a UtcZone alive while they call this.
DateTime At(const char* local) { return *DateTime::Parse(local, engine::DateTimeKind::Local); }

// Picks the last offered text and remembers what was offered.
struct Picks {
    std::vector<std::vector<int>> offered;
    // The function returned points at this Picks, which therefore has to outlive the planning
    // call. The lists offered must not be empty, as the last element is taken.
    Planner::Pick pick() {
        return [this](const std::vector<int>& t) {
            offered.push_back(t);
            return t.back();
        };
    }
};

// Times are seconds until each need is due, given in the order in which ties are settled: tired,
// hungry, toilet, bored, dirty. The sickness time is fixed at a day, and the sleep bar is left far
// off unless a test is about sleeping.
Planner::Request Bars(int tired, int hungry, int toilet, int bored, int dirty, int asleep = 100000) {
    Planner::Request r;
    r.tNotifBedroomSleeping = asleep;
    r.tNotifBedroomNotSleeping = tired;
    r.tNotifKitchen = hungry;
    r.tNotifBathroom = toilet;
    r.tNotifLiving = bored;
    r.tNotifDirty = dirty;
    r.tNotifSick = 86400;
    return r;
}

// The need that is due first sets the time, which is then fitted into 09:00 to 22:00. From 21:00,
// 3599 s ends at 21:59:59 and stays, while 3600 s hits 22:00 and moves to 09:00, 12 hours or 43200
// s away. Anything later than today's window also goes to the next 09:00, so a need 30 hours off
// is announced after 23.
TEST(ReminderPlanner, TheNeedDueFirstKeptInsideTheDaysWindow) {
    hubtest::UtcZone zone;
    // Nearly six days in seconds, so a need with this value loses to the one under test.
    constexpr int far = 500000;
    struct Case {
        const char* what;
        Planner::Request bars;
        bool sleeping;
        const char* clock;
        long long delay;
        std::vector<int> texts;  // the one text, or the texts offered
    };
    const Case cases[] = {
        {"all equal: tired wins", Bars(3600, 3600, 3600, 3600, 3600), false, "2026-05-01T10:00:00", 3600, {10}},
        {"hungry at 22:30 moves to 09:00", Bars(far, 3600, far, far, far), false, "2026-05-01T22:30:00", 37800, {1, 8}},
        {"toilet at 03:00 moves to 09:00 today", Bars(far, far, 7200, far, far), false, "2026-05-01T03:00:00", 21600, {11}},
        {"bored in 30 h: 09:00 tomorrow, before the need", Bars(far, far, far, 108000, far), false,
         "2026-05-01T10:00:00", 82800, {0, 5, 6, 7}},
        {"asleep: the sleep bar's reminder", Bars(60, 60, 60, 60, 60, 1800), true, "2026-05-01T10:00:00", 1800, {9}},
        {"dirty, last hour of the window", Bars(far, far, far, far, 3599), false, "2026-05-01T21:00:00", 3599, {5}},
        {"dirty, past the window", Bars(far, far, far, far, 3600), false, "2026-05-01T21:00:00", 43200, {5}},
        {"due now before 09:00: at 09:00, 60 s at least", Bars(0, far, far, far, far), false, "2026-05-01T08:59:59", 60,
         {10}},
        {"due now at 09:00", Bars(far, 0, far, far, far), false, "2026-05-01T09:00:00", 60, {1, 8}},
        {"below zero counts as zero and wins", Bars(far, far, -50, far, 0), false, "2026-05-01T10:00:00", 60, {11}},
        {"a tie goes to the earlier need", Bars(far, far, 900, 900, 900), false, "2026-05-01T12:00:00", 900, {11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picks picks;
        const auto plan = Planner::Plan(c.bars, c.sleeping, At(c.clock), picks.pick());
        ASSERT_EQ(plan.size(), 5u);
        EXPECT_EQ(plan[0].id, 100);
        EXPECT_EQ(plan[0].delay, c.delay);
        // A need with a single text is checked by that text alone. One with several is checked by
        // the list it offered, which comes first because the need is planned before the other
        // reminders.
        if (c.texts.size() == 1) {
            EXPECT_EQ(plan[0].text, c.texts[0]);
        } else {
            ASSERT_FALSE(picks.offered.empty());
            EXPECT_EQ(picks.offered[0], c.texts);
            EXPECT_EQ(plan[0].text, c.texts.back());
        }
    }
}

// The teeth reminders aim at the next 08:00 and the next 20:00. At exactly 08:00 the next one is a
// full day away, 86400 s, not zero.
TEST(ReminderPlanner, SicknessComebackAndTeethBrushingFollowTheClock) {
    hubtest::UtcZone zone;
    struct Case {
        const char* clock;
        long long morning, evening;
    };
    // The first morning value already has the 60 s minimum in it, while the evening ones are plain
    // distances: at 19:59:59 the evening is 1 s away, and the comparison below raises it to 60.
    const Case cases[] = {
        {"2026-05-01T07:59:30", 60, 12 * 3600 + 30},  // 30 s to 08:00, sent with the floor
        {"2026-05-01T08:00:00", 86400, 12 * 3600},
        {"2026-05-01T19:59:59", 12 * 3600 + 1, 1},
        {"2026-05-01T20:00:00", 12 * 3600, 86400},
        {"2026-05-01T23:30:00", 8 * 3600 + 1800, 20 * 3600 + 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        Picks picks;
        const auto plan = Planner::Plan(Bars(5000, 5000, 5000, 5000, 5000), false, At(c.clock), picks.pick());
        ASSERT_EQ(plan.size(), 5u);
        // The day's delay is the sickness time set by Bars, and 12 is its only text.
        EXPECT_EQ(plan[1], (Planner::Planned{105, 86400, 12}));
        EXPECT_EQ(plan[2].id, 101);
        EXPECT_EQ(plan[2].delay, 604800);
        EXPECT_EQ(plan[3].id, 120);
        EXPECT_EQ(plan[3].delay, c.morning);
        EXPECT_EQ(plan[4].id, 121);
        EXPECT_EQ(plan[4].delay, std::max<long long>(60, c.evening));
        // With all needs equal the tired one wins, and its single text is not offered for choice.
        // That leaves three lists: the comeback, the morning and the evening, where the evening
        // has text 21 in addition.
        ASSERT_EQ(picks.offered.size(), 3u);
        EXPECT_EQ(picks.offered[0], (std::vector<int>{2, 4, 3}));
        EXPECT_EQ(picks.offered[1], (std::vector<int>{19, 20, 22}));
        EXPECT_EQ(picks.offered[2], (std::vector<int>{19, 20, 21, 22}));
    }
}

// A planner and a controller on a bare engine, reminders in the test double.
struct Planning {
    gatetest::Gate g;
    Planner* planner = nullptr;
    NotificationController* controller = nullptr;
    Planning() {
        // Set in the body, which runs after the Gate has been built and has reset the statics.
        ConstSet::notificationOn = true;
        Comunication::moguNotifikacije = true;
        engine::GameObject* n = g.e.CreateObject("NotificationController");
        n->AddComponent<NotificationInit>();
        controller = n->AddComponent<NotificationController>();
        planner = g.e.CreateObject("ControlNotifications")->AddComponent<Planner>();
        std::vector<std::string> texts;
        // Each text carries its own index, so a sent reminder shows which slot it came from.
        for (int i = 0; i < Planner::kTextCount; ++i) texts.push_back("text " + std::to_string(i));
        planner->SetNotifTexts(texts);
        g.Frames(1);
    }
    // Only the hungry need is near, at 600 s, so it decides the first reminder. The delay stays
    // 600 only while the test clock starts well inside the day's window.
    void Pause() { planner->ScheduleNotifications(false, 9000, 9000, 9000, 600, 9000, 9000, 86400); }
    // Reads sent, which keeps everything handed over in order, whereas scheduled holds what is
    // still pending.
    std::vector<int> Ids() const {
        std::vector<int> out;
        for (const auto& n : g.notes->sent) out.push_back(n.id);
        return out;
    }
};

TEST(ReminderScheduling, APauseSendsTheSetOnTheGamesChannelAndStoresTheNeedsTime) {
    Planning p;
    ASSERT_EQ(p.g.notes->channels.size(), 1u);
    const auto& ch = p.g.notes->channels[0];
    EXPECT_EQ(ch.id, "vellop");
    EXPECT_EQ(ch.name, "Vellop");
    EXPECT_EQ(ch.description, "Generic notifications");
    EXPECT_EQ(ch.importance, 4);
    EXPECT_EQ(ch.lockScreenVisibility, 0);

    const double now = p.g.e.clock().UnixSeconds();
    p.Pause();
    EXPECT_EQ(p.Ids(), (std::vector<int>{100, 105, 101, 120, 121}));
    const auto& need = p.g.notes->sent[0];
    EXPECT_NEAR(need.fireUnix, now + 600, 1);
    // No pick function is passed here, so either of the two hungry texts is right.
    EXPECT_TRUE(need.text == "text 1" || need.text == "text 8") << need.text;
    EXPECT_EQ(need.channel, "vellop");
    EXPECT_EQ(need.title, "Vellop");
    EXPECT_EQ(need.smallIcon, "icon_small");
    // The stored date has to match the time the need's reminder really fires, not the time of the
    // pause.
    auto stored = StoredDate::Load("VremeNotifikacije");
    ASSERT_TRUE(stored);
    EXPECT_NEAR(stored->ToUnixSeconds(), now + 600, 1);

    // The next pause replaces the set rather than adding to it.
    p.Pause();
    EXPECT_EQ(p.g.notes->scheduled.size(), 5u);
}

// Either switch alone must be enough to stop the planning. The first pause runs with both on, so
// that there are five pending reminders whose cancelling can be seen.
TEST(ReminderScheduling, SwitchedOffOrUnderAPlatformScreenAPauseCancelsAndPlansNothing) {
    struct Case {
        const char* what;
        bool switchOn, hubAllows;
    };
    for (const Case& c : {Case{"switched off in the settings", false, true}, Case{"a share or a video", true, false}}) {
        SCOPED_TRACE(c.what);
        Planning p;
        p.Pause();
        ASSERT_EQ(p.g.notes->scheduled.size(), 5u);
        // Emptied because it keeps the first pause's reminders, which would hide whether the
        // second one sent any.
        p.g.notes->sent.clear();
        ConstSet::notificationOn = c.switchOn;
        Comunication::moguNotifikacije = c.hubAllows;
        p.Pause();
        EXPECT_TRUE(p.g.notes->sent.empty());
        EXPECT_TRUE(p.g.notes->scheduled.empty()) << "what was pending is cancelled";
    }
}

// Both permission answers go through the same steps, so cancelling must not depend on the
// microphone. No frame runs after the resume: the reminders have to be gone when the call returns.
TEST(ReminderScheduling, EveryResumeCancelsThePendingRemindersWhateverTheMicrophone) {
    for (auto answer : {platform::PermissionAnswer::Granted, platform::PermissionAnswer::Denied}) {
        Planning p;
        p.g.doubles.permissions->answers[platform::Permissions::kMicrophone] = answer;
        p.g.e.ApplicationPause(true);
        p.Pause();
        ASSERT_EQ(p.g.notes->scheduled.size(), 5u);
        p.g.e.ApplicationPause(false);
        EXPECT_TRUE(p.g.notes->scheduled.empty());
    }
}

TEST(ReminderScheduling, ArabicTextsAreShapedAndALongTextsFileIsCutToItsSlots) {
    Planning p;
    std::vector<std::string> texts(30, "");
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = "نص " + std::to_string(i);
    p.planner->SetNotifTexts(texts);
    EXPECT_EQ(p.planner->notifTexts.size(), 23u);
    EXPECT_TRUE(p.g.log.Has("30 entries"));
    // The language is set after the texts were handed in, so the shaping has to happen when the
    // reminders are sent, not when they are stored.
    engine::PlayerPrefs::SetString("language", "Arapski");
    p.Pause();
    // The sickness reminder is used because it has just one text, number 12, so the expected words
    // are known in advance.
    const auto& sick = p.g.notes->sent[1];
    EXPECT_EQ(sick.text, Localization::ShapedFor("نص 12", "Arapski"));
    // Guards the check above, which would also pass if shaping left the text as it was.
    EXPECT_NE(sick.text, "نص 12");
}

// The planned delays are replaced altogether: the five fire at 30, 60, 90, 120 and 150 s after the
// pause in the order they were sent, so even the seven-day comeback arrives within minutes.
TEST(ReminderScheduling, TestModeFiresEveryReminderThirtySecondsAfterTheLast) {
    Planning p;
    p.controller->m_TestNotifications = true;
    const double now = p.g.e.clock().UnixSeconds();
    p.Pause();
    ASSERT_EQ(p.g.notes->sent.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(p.g.notes->sent[i].fireUnix, now + 30.0 * double(i + 1), 0.5);
}

}  // namespace
