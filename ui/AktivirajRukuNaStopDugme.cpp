/*
 * Shows and hides ruka on a timer that starts afresh at each enable; the old task is stopped
 * first, so two never switch the hand at once.
 */
#include "ui/AktivirajRukuNaStopDugme.hpp"

#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"

void AktivirajRukuNaStopDugme::OnEnable() {
    if (ruka) ruka->SetActive(false);
    StopTask("PokaziRuku");
    StartTask("PokaziRuku", PokaziRuku());
}

engine::Task AktivirajRukuNaStopDugme::PokaziRuku() {
    double first = 2;
    if (!engine::PlayerPrefs::HasKey(kShownKey)) {
        engine::PlayerPrefs::SetString(kShownKey, "aaa");
        first = 0.5;
    }
    co_await engine::WaitSeconds(first);
    for (int shown = 1;; ++shown) {
        if (ruka) ruka->SetActive(true);
        // The last showing ends the task here and leaves the hand visible.
        if (shown >= kLastShowing) co_return;
        co_await engine::WaitSeconds(5);
        if (ruka) ruka->SetActive(false);
        co_await engine::WaitSeconds(2);
    }
}
