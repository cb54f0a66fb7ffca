/*
 * Edits a line of UTF-8 text from the frame's pointer and typed input. Update moves the field
 * between idle and focused, then applies the typed characters while it is focused; each change
 * ends in Show, which redraws the text. Focus also switches the engine's text input on and off, so
 * both must change together through ActivateInputField and DeactivateInputField.
 */
#include "services/InputField.hpp"

#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/TextMesh.hpp"
#include "services/TapPicker.hpp"

namespace {
// UTF-8 bytes after the first have the form 10xxxxxx: "é" is C3 A9, and only A9 matches, so it
// counts as one character.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t InputField::length() const {
    std::size_t n = 0;
    for (unsigned char c : text_) n += Continuation(c) ? 0 : 1;
    return n;
}

void InputField::SetText(std::string t) {
    text_ = std::move(t);
    Show();
}

void InputField::ActivateInputField() {
    if (!interactable) return;
    focused_ = true;
    focusedFrame_ = engine::Time::frameCount();
    engine().input().SetTextInputWanted(true);
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    engine().input().SetTextInputWanted(false);
    Show();
}

void InputField::EndEdit() {
    // Focus goes first, so onEndEdit sees an unfocused field whose shown text has no caret.
    DeactivateInputField();
    if (onEndEdit) onEndEdit();
}

void InputField::OnDisable() {
    // Hiding the field drops the focus without calling onEndEdit.
    pressedOnMe_ = false;
    DeactivateInputField();
}

void InputField::Show() {
    // The caret exists only in the shown text; `text_` never receives it.
    if (textComponent) textComponent->text = focused_ ? text_ + "|" : text_;
}

void InputField::Update() {
    if (!interactable) {
        pressedOnMe_ = false;
        if (focused_) EndEdit();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        pressedOnMe_ = ui::ObjectUnderPointer(camera) == &gameObject();
        if (!pressedOnMe_ && focused_) {
            EndEdit();
            return;
        }
    }
    if (engine::Input::GetMouseButtonUp(0) && pressedOnMe_) {
        pressedOnMe_ = false;
        if (ui::ObjectUnderPointer(camera) == &gameObject() && !focused_) ActivateInputField();
    }
    if (!focused_ || focusedFrame_ == engine::Time::frameCount()) return;
    bool changed = false;
    const std::string& typed = engine::Input::inputString();
    for (std::size_t i = 0; i < typed.size();) {
        // One code point at a time; "\b" deletes the last one, other control
        // characters are not text.
        std::size_t n = 1;
        while (i + n < typed.size() && Continuation((unsigned char)typed[i + n])) ++n;
        const unsigned char lead = (unsigned char)typed[i];
        if (lead == '\b') {
            if (!text_.empty()) {
                // Steps back to the first byte of the last character: for "aé" (61 C3 A9) cut goes
                // from 2 to 1, and the erase leaves "a".
                std::size_t cut = text_.size() - 1;
                while (cut > 0 && Continuation((unsigned char)text_[cut])) --cut;
                text_.erase(cut);
                changed = true;
            }
        } else if (lead >= 0x20 && lead != 0x7f && (characterLimit == 0 || length() < characterLimit)) {
            text_.append(typed, i, n);
            changed = true;
        }
        i += n;
    }
    if (changed) Show();
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) EndEdit();
}
