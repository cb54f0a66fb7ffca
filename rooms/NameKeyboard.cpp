#include "rooms/NameKeyboard.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"

namespace {
// Length of the UTF-8 sequence that starts with `lead`, 0 when it starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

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
        const std::size_t n = SequenceLength(c);
        bool whole = n > 0 && i + n <= utf8.size();
        for (std::size_t k = 1; whole && k < n; ++k) whole = Continuation((unsigned char)utf8[i + k]);
        if (!whole) {
            ++i;
            continue;
        }
        std::string ch = utf8.substr(i, n);
        i += n;
        if (n == 1 && (c < 0x20 || c == 0x7F)) continue;
        if (text_.size() + ch.size() > kMaxBytes) break;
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
