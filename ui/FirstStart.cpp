/*
 * Acts once while ConstSet::firstStart is set: it raises the stored run count and requests at most
 * one dialog, the rating before the volume hint.
 */
#include "ui/FirstStart.hpp"

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "services/Comunication.hpp"

using engine::PlayerPrefs;

int FirstStart::RatingStage(int s, bool newerRatingFlow) {
    // A text under the key (the level-up screen's "asd") reads as 0 and ends every stage.
    const bool asked = PlayerPrefs::HasKey(kRateKey);
    const int stored = PlayerPrefs::GetInt(kRateKey, 0);
    if (s >= 4 && !asked) return 1;
    // Stages follow one another even when runs were skipped: in the newer flow, run 20 with 1
    // stored gives 2, and run 21 then gives 3.
    if (s >= 8 && newerRatingFlow && asked && stored == 1) return 2;
    if (s >= 20 && newerRatingFlow && asked && stored == 2) return 3;
    return 0;
}

void FirstStart::Start() {
    if (!ConstSet::firstStart) return;
    ConstSet::firstStart = false;
    const int s = PlayerPrefs::GetInt(kSessionKey, 0) + 1;
    PlayerPrefs::SetInt(kSessionKey, s);
    if (const int stage = RatingStage(s, Comunication::noviRate)) {
        // Stored before the dialog is requested, so the next run doesn't ask for the same stage
        // again.
        PlayerPrefs::SetInt(kRateKey, stage);
        engine().SendMessageTo("ControlFlow", "DialogRate1");
        return;
    }
    if (ConstSet::showVolumeAndroid) engine().SendMessageTo("ControlFlow", "DialogVolumeAndroid");
}
