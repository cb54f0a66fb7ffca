/*
 * Starts one background load per component and copies its progress to the bar. OnEnable settles
 * the target through Route and leaves the operation in async, which Update then reads each frame.
 */
#include "ui/Loader.hpp"

#include <algorithm>
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "rooms/EnergyControllerTutorial.hpp"

int Loader::Route(int activeScene) {
    // From scene 3 upwards the shared sceneIndexToLoad is overwritten; scenes 0 to 2 keep the
    // target set before.
    if (activeScene > 2) ConstSet::sceneIndexToLoad = ConstSet::firstTimeUser ? kTutorialScene : kMainScene;
    return ConstSet::sceneIndexToLoad;
}

void Loader::OnEnable() {
    if (started_) return;
    started_ = true;
    if (GPlaySkripta) GPlaySkripta->SetActive(true);
    if (Ugasi) Ugasi->SetActive(false);
    // Read before the mark is cleared below.
    const bool firstTime = engine().activeScene() > 2 && ConstSet::firstTimeUser;
    int target = Route(engine().activeScene());
    if (!engine().sceneTable().Has(target)) {
        engine::Log::Error("loader: there is no scene ", target, " to load; loading the house instead");
        engine().RecordMissedCall("no scene", std::to_string(target), "LoadScene");
        // Replacing the target here also keeps the first-time mark when the tutorial scene is the
        // one absent.
        target = kMainScene;
    }
    // The first-time mark is used up by the tutorial only; the tutorial keeps the
    // first-time funnel going for the run the mark brought it.
    if (firstTime && target == kTutorialScene) {
        ConstSet::firstTimeUser = false;
        EnergyControllerTutorial::firstTimeRun = true;
    } else if (target != kTutorialScene) {
        EnergyControllerTutorial::firstTimeRun = false;
    }
    async = engine().LoadSceneAsync(target);
}

void Loader::Update() {
    if (!async) return;
    // Progress 0.5 gives a bar scale of 2; the clamp holds the bar at 4.
    procenat = std::min(async->progress, 1.0f) * kFullBar;
    if (loader_bar) {
        engine::Vec3 s = loader_bar->localScale();
        s.x = procenat;
        loader_bar->SetLocalScale(s);
    }
}
