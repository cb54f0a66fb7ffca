/*
 * Measures the text on its own object, then breaks and shrinks it to the set limits. LateUpdate
 * refits only after enabling or when the text or its language has changed. While fitted_ holds, a
 * repeated Fit on unchanged text starts from source_ and not from its own breaks.
 */
#include "ui/FitText.hpp"

#include <algorithm>
#include <functional>

#include "engine/GameObject.hpp"
#include "engine/TextMeasure.hpp"
#include "engine/TextMesh.hpp"
#include "services/TextWrap.hpp"

namespace {

std::size_t Seen(const engine::TextMesh& t) {
    // Without the shift, equal text and language strings would cancel out.
    return std::hash<std::string>{}(t.text) ^ (std::hash<std::string>{}(t.language) << 1);
}

}  // namespace

void FitText::OnEnable() { fitted_ = false; }

void FitText::LateUpdate() {
    auto* t = gameObject().GetComponent<engine::TextMesh>();
    if (!t) return;
    if (fitted_ && Seen(*t) == seen_) return;
    Fit();
}

void FitText::Fit() {
    auto* t = gameObject().GetComponent<engine::TextMesh>();
    if (!t) return;
    // A text other than the one last fitted was set: that is the text to fit.
    if (!fitted_ || Seen(*t) != seen_) source_ = t->text;
    if (characterSize <= 0) characterSize = t->characterSize;
    // Full size is restored before measuring, so repeated fits don't shrink the text further.
    t->characterSize = characterSize;
    t->text = source_;
    engine::TextExtent e = engine::MeasureText(*t);
    const float em = engine::TextEm(*t);
    if (maxLines > 1 && maxWidth > 0 && e.width > maxWidth && em > 0 && !t->preOrdered &&
        source_.find('\n') == std::string::npos) {
        // The narrowest lines that keep to maxLines, then shrunk to the width if need be.
        float ems = maxWidth / em;
        std::string wrapped = ui::WrapToWidth(source_, t->language, ems);
        // Each try widens the line by 15 percent, at most 12 times. Newlines are counted, so
        // maxLines 2 accepts one.
        for (int i = 0; i < 12 && std::count(wrapped.begin(), wrapped.end(), '\n') >= maxLines; ++i) {
            ems *= 1.15f;
            wrapped = ui::WrapToWidth(source_, t->language, ems);
        }
        // With too many lines even then, the text stays unbroken and is only shrunk.
        if (std::count(wrapped.begin(), wrapped.end(), '\n') < maxLines) {
            t->text = wrapped;
            e = engine::MeasureText(*t);
        }
    }
    float k = 1;
    if (maxWidth > 0 && e.width > maxWidth) k = std::min(k, maxWidth / e.width);
    // The smaller ratio wins: 0.75 for the width and 0.5 for the height give k = 0.5.
    if (maxHeight > 0 && e.height > maxHeight) k = std::min(k, maxHeight / e.height);
    t->characterSize = characterSize * k;
    // Taken after the breaks are in, so the fit's own change doesn't pass for a new text next
    // frame.
    seen_ = Seen(*t);
    fitted_ = true;
}
