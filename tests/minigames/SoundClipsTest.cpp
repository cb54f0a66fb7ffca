// Every sound source of the mini-game scenes has its clip: a clip named wrongly
// leaves its source silent without a word.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Transform.hpp"
#include "scenes/SceneList.hpp"
#include "tests/core/MainSceneFixture.hpp"

namespace {

TEST(MiniGameSounds, EverySourceOfEveryGameSceneHasItsClip) {
    // Smash, flappy, tic-tac-toe, spikes, snake, watch-out, jump, monkeys.
    for (int scene : {3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(scene);
        engine::Log::SetEcho(false);
        engine::EngineConfig c;
        c.startUnixSeconds = coretest::kStart;
        engine::Engine e(c);
        scenes::RegisterAll(e.sceneTable());
        e.LoadSceneNow(scene);
        int sources = 0;
        std::function<void(engine::Transform&)> visit = [&](engine::Transform& t) {
            for (const auto& part : t.gameObject().components())
                if (auto* s = dynamic_cast<engine::AudioSource*>(part.get())) {
                    ++sources;
                    EXPECT_NE(s->clip, nullptr) << t.gameObject().name();
                }
            for (int i = 0; i < t.childCount(); ++i) visit(*t.GetChild(i));
        };
        for (engine::GameObject* root : e.Roots()) visit(root->transform());
        EXPECT_GT(sources, 0);
        engine::Log::SetEcho(true);
    }
}

}  // namespace
