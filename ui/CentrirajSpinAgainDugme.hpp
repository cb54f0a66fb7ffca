#pragma once
// Keeps the spin-again label and its video icon centred as a pair on the label's
// starting place, whatever the label's length in the player's language.
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

class CentrirajSpinAgainDugme : public engine::Component {
public:
    static constexpr float kIconSize = 48;
    static constexpr float kGap = 25;
    static constexpr float kMaxWidth = 500;
    // Layout units per world unit (one unit is one pixel of a label's font).
    static constexpr float kUnitsPerWorld = 100;

    engine::TextMesh* spinAgainText = nullptr;
    engine::Transform* videoIcon = nullptr;
    std::string s;
    engine::Vec3 pocetnaPoz{};
    bool prviput = true;

    void Update() override;
    // The label's width in layout units: its shaped width at its font size.
    static float LabelWidth(const std::string& text, int fontSize, const std::string& language = "Engleski",
                            bool preOrdered = false);

private:
    float seenSize_ = 0;
};
