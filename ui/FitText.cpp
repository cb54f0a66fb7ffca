#include "ui/FitText.hpp"

#include <algorithm>
#include <functional>

#include "engine/GameObject.hpp"
#include "engine/TextMesh.hpp"

namespace {

bool Wide(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60);
}

// The widest line, in ems: Latin, Cyrillic, Arabic and Thai letters about half an
// em, Chinese, Japanese and Korean characters a full one.
float LineEms(const std::string& s) {
    float widest = 0, line = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        std::size_t len = 1;
        if (c >= 0xF0) len = 4, cp = c & 0x07;
        else if (c >= 0xE0) len = 3, cp = c & 0x0F;
        else if (c >= 0xC0) len = 2, cp = c & 0x1F;
        for (std::size_t k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += len;
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        // Combining marks and Thai vowel signs take no width of their own.
        if ((cp >= 0x0300 && cp < 0x0370) || (cp >= 0x0E31 && cp <= 0x0E4E && cp != 0x0E32 && cp != 0x0E33)) continue;
        line += Wide(cp) ? 1.0f : 0.5f;
    }
    return std::max(widest, line);
}

}  // namespace

float FitText::EstimatedWidth(const engine::TextMesh& t, float size) {
    return LineEms(t.text) * float(t.fontSize) * size / 10.0f;
}

void FitText::OnEnable() { fitted_ = false; }

void FitText::LateUpdate() {
    auto* t = gameObject().GetComponent<engine::TextMesh>();
    if (!t) return;
    const std::size_t h = std::hash<std::string>{}(t->text);
    if (fitted_ && h == seen_) return;
    seen_ = h;
    fitted_ = true;
    if (characterSize <= 0) characterSize = t->characterSize;
    const float w = EstimatedWidth(*t, characterSize);
    t->characterSize = w > maxWidth && w > 0 ? characterSize * maxWidth / w : characterSize;
}

