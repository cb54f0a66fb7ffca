#pragma once
// Sizes of texts as the window draws them: shaped with the engine's own shaper
// (FreeType, HarfBuzz, FriBidi) and its fonts, in every backend, so a text fitted or
// wrapped in a headless run is fitted and wrapped exactly as on screen. Main thread only.
#include <string_view>

#include "engine/Math.hpp"

namespace engine {

class Camera;
class TextMesh;
struct DrawItem;

struct TextExtent {
    float width = 0;   // the widest line
    float height = 0;  // top of the first line to the bottom of the last
};

// The shaped block of `text` with an em of one unit (multiply by the em size).
// `preOrdered`: the text is already in display order (shaped right-to-left text).
TextExtent ShapedExtent(std::string_view text, std::string_view language, bool preOrdered = false,
                        float lineSpacing = 1);

// A text mesh's em in its own units, before its object's scale.
float TextEm(const TextMesh& t);
// A text mesh's block in its own units, before its object's scale.
TextExtent MeasureText(const TextMesh& t);

// Where a drawn text lands on screen, in pixels from the top left, with the pixel
// size the window rounds it to; empty when the text draws nothing.
Rect TextScreenRect(const DrawItem& item, const Camera& camera, int screenHeight);

}  // namespace engine
