#pragma once
// Keeps a text within a width: when the text (in whatever language the reader put
// on it) would run wider than `maxWidth`, its character size is lowered until it
// fits. The width is estimated from the characters (wide scripts count a full em).
#include "engine/Component.hpp"

namespace engine {
class TextMesh;
}

class FitText : public engine::Component {
public:
    float maxWidth = 3;       // world units, on the text's own scale
    float characterSize = 0;  // the size the text has when it fits (0: taken at the first check)

    void OnEnable() override;
    void LateUpdate() override;
    // Estimated width in world units at the given character size.
    static float EstimatedWidth(const engine::TextMesh& t, float characterSize);

private:
    std::size_t seen_ = 0;
    bool fitted_ = false;
};
