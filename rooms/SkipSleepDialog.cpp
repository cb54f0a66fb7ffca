/*
 * Shows how long the pet still sleeps and wakes it when the time runs out. The stored wake-up time
 * is the source of truth: SecondsLeft recomputes the rest from the clock at each tick, so missed
 * frames or a pause cannot make the countdown drift. OnEnable and the return from a pause go
 * through SetCountdown, which arms the one-second tick in Update or wakes the pet at once. Video
 * and potion taps are passed on to Comunication and BedRoomMain. In the tutorial scene the dialog
 * uses its own stored time and hides the video button.
 */
#include "rooms/SkipSleepDialog.hpp"

#include <cstdio>

#include "core/ConstSet.hpp"
#include "core/PrefsArrays.hpp"
#include "core/SoundController.hpp"
#include "core/StoredDate.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/BedRoomMain.hpp"
#include "services/Comunication.hpp"
#include "ui/Localization.hpp"

using engine::PlayerPrefs;

namespace {
// Both times are made universal first, so the difference is taken on one time base. The division
// drops fractions: 1.9 s left counts as 1 and 0.9 s as 0, which already means awake.
std::int64_t WholeSeconds(const engine::DateTime& from, const engine::DateTime& to) {
    return (to.ToUniversal().ticks - from.ToUniversal().ticks) / engine::TimeSpan::TicksPerSecond;
}
engine::DateTime StoredOr(const char* key, const engine::DateTime& fallback) {
    return PlayerPrefs::HasKey(key) ? StoredDate::Load(key, fallback) : fallback;
}
std::string TwoDigits(std::int64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", (long long)v);
    return buf;
}
}  // namespace

SkipSleepDialog::SkipSleepDialog() {
    Expose("ClickedWatchVideo", &SkipSleepDialog::ClickedWatchVideo);
    Expose("WatchedSkipSleepVideo", &SkipSleepDialog::WatchedSkipSleepVideo);
    Expose("ClickedUsePotionButton", &SkipSleepDialog::ClickedUsePotionButton);
    Expose("VideoChecked", &SkipSleepDialog::VideoChecked);
}

bool SkipSleepDialog::InTutorial() const { return engine().activeScene() == kTutorialScene; }

// For example 309 s gives h 0, m 5, s 9 and so "05m : 09s", while 3720 s gives "01h : 02m".
// Negative input is shown as zero. With untilWake at 0 the hour form is used even for less than an
// hour.
std::string SkipSleepDialog::TimeText(std::int64_t left, std::int64_t untilWake) {
    if (left < 0) left = 0;
    const std::int64_t h = left / 3600, m = left / 60 % 60, s = left % 60;
    if (untilWake > 0 && h == 0) return TwoDigits(m) + "m : " + TwoDigits(s) + "s";
    return TwoDigits(h) + "h : " + TwoDigits(m) + "m";
}

void SkipSleepDialog::OnEnable() {
    firstTimerSet = true;
    picker_.Clear();
    CheckVideo();
    SetCountdown();
    if (potionAmount) {
        std::vector<int> p = PrefsArrays::GetIntArray("kolicinaNamirnicaPotions", 0, 4);
        Localization::ShowOn(*potionAmount, std::to_string(p.empty() ? 0 : p[0]));
        // The tutorial's button wakes the pet without spending one: no count on it.
        potionAmount->gameObject().SetActive(!InTutorial());
    }
}

void SkipSleepDialog::OnDisable() {
    if (AnimController::AnimCtrl) AnimController::AnimCtrl->PlayDefaultAnimation();
}

void SkipSleepDialog::SetPotionOffsets(engine::Vec2 offsets) {
    usePotionOffsets = offsets;
    if (!UsePotionButton) return;
    engine::Vec3 p = UsePotionButton->localPosition();
    p.y = (offsets.x + offsets.y) * 0.5f * kOffsetUnit;
    UsePotionButton->SetLocalPosition(p);
}

// Outside the tutorial this only sends the requests; the buttons are laid out in VideoChecked from
// ConstSet::hasVideo. Until that runs, or if no hub is found, they keep their present layout.
void SkipSleepDialog::CheckVideo() {
    if (InTutorial()) {
        if (WatchVideoActiveButton) WatchVideoActiveButton->SetActive(false);
        SetPotionOffsets(kPotionAlone);
        return;
    }
    engine::GameObject* hub = engine().FindNeeded("Comunication", "ProveraInterneta");
    if (!hub) return;
    comm = hub->GetComponent<Comunication>();
    engine().SendMessageTo("Comunication", "ProveraInterneta");
    engine().SendMessageTo("Comunication", "ProveriVideoReklame", std::string("SkipSleep"));
}

void SkipSleepDialog::VideoChecked() {
    if (WatchVideoActiveButton) WatchVideoActiveButton->SetActive(ConstSet::hasVideo);
    SetPotionOffsets(ConstSet::hasVideo ? kPotionWithVideo : kPotionAlone);
}

// With tutorialRewrite the tutorial's wake-up time is set anew to fifteen minutes from now;
// without it the stored one is read. The ticks must pass false, or the tutorial's countdown would
// stay at its full length. Outside the tutorial a missing key falls back to now, so nothing is
// left and SetCountdown wakes the pet.
std::int64_t SkipSleepDialog::SecondsLeft(bool tutorialRewrite) {
    const engine::DateTime now = engine::Clock::Now();
    engine::DateTime wake;
    if (InTutorial()) {
        const engine::DateTime later = now.AddMinutes(kTutorialSleepMinutes);
        if (tutorialRewrite) StoredDate::Save("VremeBudjenja_tut", later);
        wake = tutorialRewrite ? later : StoredOr("VremeBudjenja_tut", later);
    } else {
        wake = StoredOr("VremeBudjenja", now);
    }
    return WholeSeconds(now, wake);
}

void SkipSleepDialog::WakeNow() {
    // The tutorial's night has its own wake-up time; the house's is left as it is.
    if (!InTutorial()) StoredDate::Save("VremeBudjenja", engine::Clock::Now());
    if (BedRoom)
        if (auto* bed = BedRoom->gameObject().GetComponent<BedRoomMain>()) bed->ActivateSkipSleepDialog(false);
}

// The length measured here stays in seconds_until_a_wake for the whole countdown, while Update
// measures the remaining time afresh. When nothing is left the text stays empty.
void SkipSleepDialog::SetCountdown() {
    seconds_until_a_wake = SecondsLeft(true);
    if (timer_text) timer_text->text.clear();
    if (seconds_until_a_wake <= 0) {
        activeTimer = false;
        WakeNow();
        return;
    }
    activeTimer = true;
    if (timer_text) timer_text->text = TimeText(seconds_until_a_wake, seconds_until_a_wake);
}

void SkipSleepDialog::Update() {
    if (engine::GameObject* g = picker_.Poll([this](engine::GameObject* o) {
            return o == WatchVideoActiveButton || (UsePotionButton && o == &UsePotionButton->gameObject());
        })) {
        if (g == WatchVideoActiveButton) ClickedWatchVideo();
        else ClickedUsePotionButton();
        // The handler may have closed the dialog; going on would run a countdown tick, and perhaps
        // WakeNow, for a hidden dialog.
        if (!gameObject().activeInHierarchy()) return;
    }
    if (!activeTimer || !(t < engine::Time::time())) return;
    t = engine::Time::time() + 1;
    const std::int64_t left = SecondsLeft(false);
    // activeTimer goes off before WakeNow, so the wake-up is not repeated on later frames. The
    // text is still written below, so the last tick shows zero.
    if (left <= 0) {
        activeTimer = false;
        WakeNow();
    }
    if (timer_text) timer_text->text = TimeText(left, seconds_until_a_wake);
}

void SkipSleepDialog::OnApplicationPause(bool paused) {
    if (paused) return;
    activeTimer = false;
    // Zeroing t lets the next Update tick without waiting out the second that was running before
    // the pause.
    t = 0;
    SetCountdown();
}

void SkipSleepDialog::ClickedWatchVideo() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
    if (!engine().FindNeeded("Comunication", "PustiVideoReklame")) return;
    ConstSet::videoType = ConstSet::VideoAdType::SkipSleep;
    engine().SendMessageTo("Comunication", "PustiVideoReklame");
}

void SkipSleepDialog::WatchedSkipSleepVideo() {
    if (BedRoom)
        if (auto* bed = BedRoom->gameObject().GetComponent<BedRoomMain>()) bed->SkippedSleep();
}

void SkipSleepDialog::ClickedUsePotionButton() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
    if (BedRoom)
        if (auto* bed = BedRoom->gameObject().GetComponent<BedRoomMain>()) bed->DrinkEnergyPotion();
}
