/*
 * Edits one line of UTF-8 text in three phases: a tap released over the field gives it focus, each
 * focused frame passes the typed input through Typed, and EndEdit drops the focus and sends the
 * text to the owner. The focus flag, the text and the blink clock are shared, and Refresh derives
 * the text, placeholder and caret from them, so changes to them are followed by a Refresh while
 * the field is enabled.
 */
#include "ui/NameInputField.hpp"

#include <cmath>

#include "core/NameCharacters.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/TextMesh.hpp"
#include "ui/Localization.hpp"
#include "services/TapPicker.hpp"

namespace {

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, where only
    // C3 counts, giving 1.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Continuation bytes go first and the loop stops after removing the lead byte, so no half
        // character is left behind.
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

NameInputField::NameInputField() {
    Expose("ActivateInputField", &NameInputField::ActivateInputField);
    Expose("DeactivateInputField", &NameInputField::DeactivateInputField);
}

// With limit 4, "Ana" plus the input "bc\b" grows to "Anab", drops the "c" because the text is
// full, then loses the "b" and ends as "Ana". A limit of 0 or less means no limit.
std::string NameInputField::Typed(const std::string& s, const std::string& input, int limit) {
    std::string out = s;
    for (std::size_t i = 0; i < input.size();) {
        // The naming screen's rule: broken bytes, control characters and direction marks are no text.
        const std::size_t len = NameCharacters::SequenceAt(input, i);
        // Stepping over a single byte keeps the loop moving and lets the next valid character
        // through.
        if (len == 0) {
            ++i;
            continue;
        }
        const std::string ch = input.substr(i, len);
        i += len;
        if (ch == "\b") {
            PopCodePoint(out);
        } else if (!NameCharacters::Keeps(ch)) {
            continue;
        } else if (limit <= 0 || CodePoints(out) < std::size_t(limit)) {
            out += ch;
        }
    }
    return out;
}

void NameInputField::SetText(std::string s) {
    text_ = std::move(s);
    Refresh();
}

void NameInputField::Refresh() {
    if (textComponent) Localization::ShowOn(*textComponent, text_);
    if (placeholder) placeholder->gameObject().SetActive(text_.empty() && !focused_);
    // The caret shows in the first half of each second: at 1.2 the remainder 0.2 shows it, at 1.7
    // it is hidden. Activation resets the clock, so it starts visible.
    if (caret) caret->SetActive(focused_ && std::fmod(blink_, 1.0) < 0.5);
}

void NameInputField::ActivateInputField() {
    focused_ = true;
    blink_ = 0;
    engine::Input::SetTextInputWanted(true);
    Refresh();
}

void NameInputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    engine::Input::SetTextInputWanted(false);
    Refresh();
}

void NameInputField::EndEdit() {
    // Focus and text input are released before the owner hears of the end, so the owner may focus
    // the field again from its handler.
    DeactivateInputField();
    if (owner) owner->SendMessage("FinishedInputName", text_);
}

bool NameInputField::OverMe() const {
    engine::GameObject* g = ui::ObjectUnderPointer();
    return g && (g == &gameObject() || g->transform().IsChildOf(transform()));
}

// Gives the keyboard back without EndEdit, so hiding the field does not report a finished name.
void NameInputField::OnDisable() {
    if (focused_) {
        focused_ = false;
        engine::Input::SetTextInputWanted(false);
    }
}

void NameInputField::Update() {
    if (!focused_) {
        if (engine::Input::GetMouseButtonUp(0) && OverMe()) ActivateInputField();
        return;
    }
    blink_ += engine::Time::unscaledDeltaTime();
    const std::string& typed = engine::Input::inputString();
    // Applied before the end checks, so characters arriving in the same frame as Enter still reach
    // the owner.
    if (!typed.empty()) text_ = Typed(text_, typed, characterLimit);
    if (engine::Input::GetKeyDown(engine::KeyCode::Return) || typed.find('\n') != std::string::npos ||
        typed.find('\r') != std::string::npos || (engine::Input::GetMouseButtonDown(0) && !OverMe())) {
        EndEdit();
        return;
    }
    Refresh();
}
