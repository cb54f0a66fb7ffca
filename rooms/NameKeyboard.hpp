#pragma once
// The naming screen's on-screen keyboard (object "Tastatura"): letter keys, a space
// and a delete key, and, on the desktop, the real keyboard with its input method.
// It holds the text being typed; the naming screen reads it every frame.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class NameKeyboard : public engine::Component {
public:
    // Typed text is bounded so nothing a keyboard sends can grow it without end.
    static constexpr std::size_t kMaxBytes = 64;

    struct Key {
        engine::GameObject* object = nullptr;
        std::string text;  // what the key types; "\b" deletes
    };
    std::vector<Key> keys;
    engine::Camera* HudCamera = nullptr;

    // Opens the keyboard on `text`, shown and taking the real keyboard's text too.
    void Open(const std::string& text);
    void Close();
    bool active() const { return active_; }
    bool opened() const { return opened_; }
    const std::string& text() const { return text_; }
    // What an input method is still composing, shown after the text.
    const std::string& composition() const { return composition_; }
    // The text as the keyboard reports it to the game (a platform keyboard may set it).
    void SetText(const std::string& text) { text_ = text; }
    // Applies typed input: "\b" deletes the last character, control characters and
    // broken byte sequences are dropped, and the first letter of an empty text is a capital.
    void Type(const std::string& utf8);

    void Update() override;
    void OnDisable() override;

private:
    bool active_ = false;
    bool opened_ = false;
    std::string text_, composition_;
    ui::TapPicker picker_;
};
