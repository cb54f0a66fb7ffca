#pragma once
// A one-line text field for the pet's name: tapped (or focused by the screen) it
// takes the keyboard, shows a caret and takes typed text up to its limit; Enter
// or a tap elsewhere ends the editing and tells the owner "FinishedInputName"
// with the text.
#include <string>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

class NameInputField : public engine::Component {
public:
    static constexpr int kDefaultLimit = 13;

    NameInputField();

    // ---- scene data ----
    engine::TextMesh* textComponent = nullptr;
    engine::TextMesh* placeholder = nullptr;
    engine::GameObject* caret = nullptr;
    engine::GameObject* owner = nullptr;
    int characterLimit = kDefaultLimit;

    const std::string& text() const { return text_; }
    void SetText(std::string s);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Update() override;
    void OnDisable() override;

    // `s` with typed input applied: characters added up to `limit` code points, "\b"
    // taking the last one away, line breaks dropped.
    static std::string Typed(const std::string& s, const std::string& input, int limit);

private:
    void Refresh();
    void EndEdit();
    bool OverMe() const;
    std::string text_;
    bool focused_ = false;
    double blink_ = 0;
};
