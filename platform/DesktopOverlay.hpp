#pragma once
// A modal card the desktop stand-ins of the phone's own screens draw over the game
// (sign-in, saved-game picker, leaderboards, achievements, the review card, the share
// sheet): the game is paused beneath it (AppCover), a dim backdrop over the whole view
// takes every tap, a framed card with a title and an X, and buttons
// that each close the card and then do one thing. The X, the back key and the
// card going away with its scene all end it as "closed", exactly once.
#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
}

namespace platform {

class DesktopOverlay : public engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr int kOrder = 90;

    // A new card centred on the main camera; null when no engine runs.
    static DesktopOverlay* Open(const std::string& name, const std::string& title, float height);

    engine::GameObject* AddButton(const std::string& name, const std::string& label, engine::Vec2 pos,
                                  engine::Vec2 size, const std::string& art, Action action);
    engine::GameObject* AddText(const std::string& name, const std::string& text, engine::Vec2 pos, int size);
    engine::GameObject* AddPicture(const std::string& name, const std::string& art, engine::Vec2 pos,
                                   engine::Vec2 size);
    void OnClosed(Action a) { closed_ = std::move(a); }
    // Ends as "closed" by itself after that many seconds of real time.
    void CloseAfter(double seconds) { closeAfter_ = seconds; }

    void Update() override;
    // It stands for a phone screen of its own: the back key is its own while it is up.
    int KeyLayer() const override { return finished_ ? engine::KeyLayers::None : engine::KeyLayers::Overlay; }
    void OnDestroy() override;

private:
    void Finish(Action a);
    engine::GameObject* close_ = nullptr;
    engine::GameObject* pressed_ = nullptr;
    Action closed_;
    bool finished_ = false;
    double closeAfter_ = 0;
    std::vector<std::pair<engine::GameObject*, Action>> buttons_;
};

}  // namespace platform
