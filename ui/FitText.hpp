#pragma once
// Keeps a text within its place: when the text (in whatever language the reader put
// on it) would run wider than `maxWidth` or taller than `maxHeight`, it is broken
// into at most `maxLines` lines, and its character size lowered until it fits. The
// text is measured as the window shapes and draws it.
#include <cstddef>
#include <string>

#include "engine/Component.hpp"

class FitText : public engine::Component {
public:
    float maxWidth = 3;       // world units, on the text's own scale
    float maxHeight = 0;      // the same; 0 leaves the height free
    int maxLines = 1;         // above 1: a text too wide for one line is broken (not for pre-ordered text)
    float characterSize = 0;  // the size the text has when it fits (0: taken at the first check)

    void OnEnable() override;
    void LateUpdate() override;
    // Fits the text now (the next frame would too), so whoever sets a text can place
    // what sits beside it by the fitted size.
    void Fit();

private:
    std::size_t seen_ = 0;  // the text as last fitted
    bool fitted_ = false;
    std::string source_;    // the text as it was set, before the breaks put in here
};
