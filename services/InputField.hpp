#pragma once
// A one-line text field: a tap on it gives it the keyboard; typed characters are
// added, Backspace ("\b" in the typed text) takes the last one away, Return or a tap elsewhere ends the
// editing (onEndEdit). The text shows on `textComponent` (with a caret while
// editing) and `placeholder` is left for the owner to show or hide.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.hpp"

namespace engine {
class Camera;
class GameObject;
class TextMesh;
}  // namespace engine

class InputField : public engine::Component {
public:
    engine::TextMesh* textComponent = nullptr;
    engine::GameObject* placeholder = nullptr;
    const engine::Camera* camera = nullptr;  // the main camera when null
    std::size_t characterLimit = 0;          // code points; 0: none
    bool interactable = true;
    std::function<void()> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    // Code points, as the player counts characters.
    std::size_t length() const;
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Update() override;
    void OnDisable() override;

private:
    void EndEdit();
    void Show();
    std::string text_;
    bool focused_ = false;
    bool pressedOnMe_ = false;
    std::int64_t focusedFrame_ = -1;  // keys of the frame that gave the focus are not for this field
};
