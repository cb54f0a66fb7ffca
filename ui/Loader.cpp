#include "ui/Loader.hpp"

#include <algorithm>

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

int Loader::Route(int activeScene) {
    if (activeScene > 2) {
        if (ConstSet::firstTimeUser) {
            ConstSet::firstTimeUser = false;
            ConstSet::sceneIndexToLoad = kTutorialScene;
        } else {
            ConstSet::sceneIndexToLoad = kMainScene;
        }
    }
    return ConstSet::sceneIndexToLoad;
}

void Loader::OnEnable() {
    if (started_) return;
    started_ = true;
    if (GPlaySkripta) GPlaySkripta->SetActive(true);
    if (Ugasi) Ugasi->SetActive(false);
    int target = Route(engine().activeScene());
    if (!engine().sceneTable().Has(target)) {
        engine::Log::Warning("loader: there is no scene ", target, "; loading the house instead");
        target = kMainScene;
    }
    async = engine().LoadSceneAsync(target);
}

void Loader::Update() {
    if (!async) return;
    procenat = std::min(async->progress, 1.0f) * kFullBar;
    if (loader_bar) {
        engine::Vec3 s = loader_bar->localScale();
        s.x = procenat;
        loader_bar->SetLocalScale(s);
    }
}
