#pragma once
// Laid-out text: what the shaper produces and the renderers consume.
// Coordinates are pixels with y growing downwards; (0, 0) is the top-left
// corner of the text block.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <hb.h>

#include "engine/text/FontLibrary.hpp"

namespace engine::text {

enum class Align : std::uint8_t { Left, Center, Right };

struct TextStyle {
    float pixelSize = 32.0f;  // em size in pixels
    // The game's language name ("Japanski") or a BCP 47 tag; picks the shaping
    // language and the regional form of Han characters.
    std::string language = "Engleski";
    Align align = Align::Left;
    float lineSpacing = 1.0f;  // distance between baselines, in line heights
    // The text is already in display order, left to right (for instance Arabic
    // that was converted to presentation forms and reversed beforehand): no
    // bidirectional reordering, every run shaped left to right.
    bool preOrdered = false;
};

struct PositionedGlyph {
    FontId font = kNoFont;
    std::uint32_t glyph = 0;    // glyph index in that face; 0 is the face's .notdef
    std::uint32_t cluster = 0;  // byte offset of its characters within its line
    float x = 0;                // pen position on the baseline, block coordinates
    float y = 0;
    float advance = 0;
    std::uint32_t line = 0;
};

// Characters of one script, one embedding level and one face, shaped together.
struct ShapedRun {
    FontId font = kNoFont;
    hb_script_t script = HB_SCRIPT_COMMON;
    bool rightToLeft = false;
    std::uint32_t byteStart = 0;  // within the line
    std::uint32_t byteEnd = 0;
    std::size_t firstGlyph = 0;  // index into TextLayout::glyphs
    std::size_t glyphCount = 0;
    std::uint32_t line = 0;
};

struct LineLayout {
    std::size_t byteStart = 0;  // of the line within the whole text
    std::size_t byteLength = 0;
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    std::size_t firstRun = 0;  // runs in visual order, left to right
    std::size_t runCount = 0;
    bool rightToLeft = false;  // paragraph direction
    float x = 0;         // left edge after alignment
    float top = 0;
    float baseline = 0;
    float width = 0;     // sum of advances
    float ascent = 0;
    float descent = 0;
    float height = 0;    // ascent + descent + the faces' line gap
};

struct TextSize {
    float width = 0;
    float height = 0;
};

struct TextLayout {
    float pixelSize = 0;
    std::vector<PositionedGlyph> glyphs;  // line by line, each line left to right
    std::vector<ShapedRun> runs;
    std::vector<LineLayout> lines;
    float width = 0;   // widest line
    float height = 0;  // top of the first line to the bottom of the last
};

}  // namespace engine::text
