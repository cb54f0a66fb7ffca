#pragma once
// Draw state of a text in the world.
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component {
public:
    std::string text;         // UTF-8; lines split on '\n'
    std::string font;         // font name the game chose; the backend picks a face for the script
    std::string language;     // language the text is in, so the right script face is used
    // The text is already in display order (right-to-left text shaped and reversed
    // by the game): drawn left to right with no bidirectional reordering.
    bool preOrdered = false;
    int fontSize = 32;        // pixels of the glyphs before characterSize
    float characterSize = 0.1f;  // world units per 10 font pixels
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color = Color::White();
    int sortingOrder = 0;
    int sortingLayer = 0;
};

}  // namespace engine
