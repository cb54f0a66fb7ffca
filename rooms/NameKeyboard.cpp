/*
 * Edits a UTF-8 name from two sources, on-screen keys and the system's text input, which both go
 * through Type so the same filter and byte limit hold. Text is accepted only between Open and the
 * closing, tracked by active_.
 */
#include "rooms/NameKeyboard.hpp"

#include "core/NameCharacters.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"

namespace {
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Steps back over continuation bytes, so a two-byte letter such as C5 A1 goes as a whole.
void DeleteLast(std::string& s) {
    if (s.empty()) return;
    std::size_t i = s.size() - 1;
    while (i > 0 && Continuation((unsigned char)s[i])) --i;
    s.erase(i);
}
}  // namespace

void NameKeyboard::Open(const std::string& text) {
    text_ = text.substr(0, kMaxBytes);
    composition_.clear();
    active_ = opened_ = true;
    picker_.Clear();
    gameObject().SetActive(true);
    engine::Input::SetTextInputWanted(true);
}

void NameKeyboard::Close() {
    if (!active_) return;
    // Cleared before the object is deactivated, so an OnDisable that follows returns at once.
    active_ = false;
    composition_.clear();
    engine::Input::SetTextInputWanted(false);
    gameObject().SetActive(false);
}

void NameKeyboard::OnDisable() {
    if (!active_) return;
    active_ = false;
    composition_.clear();
    engine::Input::SetTextInputWanted(false);
}

void NameKeyboard::Type(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = (unsigned char)utf8[i];
        if (c == '\b') {
            DeleteLast(text_);
            ++i;
            continue;
        }
        const std::size_t n = NameCharacters::SequenceAt(utf8, i);
        if (n == 0) {
            ++i;
            continue;
        }
        std::string ch = utf8.substr(i, n);
        i += n;
        if (!NameCharacters::Keeps(ch)) continue;
        // Tested per whole character, so the limit never cuts one in half.
        if (text_.size() + ch.size() > kMaxBytes) break;
        // "ana" becomes "Ana"; only plain a to z are raised, and again after everything is
        // deleted.
        if (text_.empty() && n == 1 && c >= 'a' && c <= 'z') ch[0] = char(c - 'a' + 'A');
        text_ += ch;
    }
}

void NameKeyboard::Update() {
    if (!active_) return;
    engine::GameObject* hit = picker_.Poll(
        [this](engine::GameObject* g) {
            for (const Key& k : keys)
                if (k.object == g) return true;
            return false;
        },
        HudCamera);
    if (hit)
        for (const Key& k : keys)
            if (k.object == hit) Type(k.text);
    const std::string typed = engine::Input::inputString();
    if (!typed.empty()) Type(typed);
    composition_ = engine::Input::compositionString().substr(0, kMaxBytes);
}
