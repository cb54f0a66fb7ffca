#pragma once
// The desktop's stand-in for the phone's own system windows (the alert dialog, the
// consent form): a dimmed backdrop that takes every touch, a box with a title, a
// text and one or two buttons, drawn from the game's art and placed in front of
// whatever camera is showing. A tap on a button calls its action on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace platform {

struct ModalContent {
    std::string name;      // the overlay's object name
    std::string title;     // already broken into lines
    std::string text;      // already broken into lines; empty: the title alone, in the middle
    std::string language;  // a language tag for the renderer ("ja", "ar"...)
    std::vector<std::string> buttons;
    // A screen of another activity (the consent form): the game is paused beneath it.
    // The alert dialog is the app's own window and pauses nothing.
    bool pausesApp = false;
};

class ModalOverlay : public engine::Component {
public:
    // Builds the overlay as a root object that survives scene loads until closed.
    using Action = std::function<void(int button, ModalOverlay& overlay)>;
    static ModalOverlay* Open(engine::Engine& e, const ModalContent& content, Action onButton);
    void Close();
    void Update() override;
    // The button objects, in the order given (tests tap them by name).
    std::vector<engine::GameObject*> buttons;

private:
    Action onButton_;
    engine::GameObject* pressed_ = nullptr;
};

}  // namespace platform
