#include "ui/FitText.hpp"

#include <algorithm>
#include <functional>

#include "engine/GameObject.hpp"
#include "engine/TextMeasure.hpp"
#include "engine/TextMesh.hpp"

void FitText::OnEnable() { fitted_ = false; }

void FitText::LateUpdate() {
    auto* t = gameObject().GetComponent<engine::TextMesh>();
    if (!t) return;
    const std::size_t h = std::hash<std::string>{}(t->text) ^ (std::hash<std::string>{}(t->language) << 1);
    if (fitted_ && h == seen_) return;
    seen_ = h;
    fitted_ = true;
    Fit();
}

void FitText::Fit() {
    auto* t = gameObject().GetComponent<engine::TextMesh>();
    if (!t) return;
    if (characterSize <= 0) characterSize = t->characterSize;
    t->characterSize = characterSize;
    const engine::TextExtent e = engine::MeasureText(*t);
    float k = 1;
    if (maxWidth > 0 && e.width > maxWidth) k = std::min(k, maxWidth / e.width);
    if (maxHeight > 0 && e.height > maxHeight) k = std::min(k, maxHeight / e.height);
    t->characterSize = characterSize * k;
}
