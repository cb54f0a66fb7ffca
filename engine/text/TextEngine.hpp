#pragma once
// The desktop backend's text: owns FreeType, the faces, the shaper and the
// glyph atlas. One per renderer; main thread only.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.hpp"
#include "engine/text/GlyphAtlas.hpp"
#include "engine/text/TextBlit.hpp"
#include "engine/text/TextHandles.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/TextShaper.hpp"

namespace engine::text {

struct TextEngineOptions {
    std::vector<std::filesystem::path> fontDirs = FontLibrary::DefaultSearchDirs();
    std::vector<FontFileSpec> files = FontLibrary::DefaultFiles();
    int atlasPageSize = GlyphAtlas::kDefaultPageSize;
    std::size_t maxAtlasPages = GlyphAtlas::kDefaultMaxPages;
};

class TextEngine {
public:
    TextEngine();
    explicit TextEngine(TextEngineOptions options);
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    TextLayout LayoutText(std::string_view utf8, const TextStyle& style);
    TextSize Measure(std::string_view utf8, const TextStyle& style);

    // Quads for a layout whose top-left corner sits at (x, y); rasterises
    // what the atlas lacks, so check the pages' dirty flags afterwards.
    std::vector<GlyphQuad> Quads(const TextLayout& layout, float x, float y);
    void Blit(const TextLayout& layout, const RgbaTarget& target, float x, float y, Rgba colour);

    // False when FreeType failed to start or no face at all could be opened.
    bool HasFonts();

    FontLibrary& Fonts() { return fonts_; }
    GlyphAtlas& Atlas() { return atlas_; }

private:
    // Declaration order is teardown order in reverse: faces go before the library.
    FtLibraryPtr ft_;
    FontLibrary fonts_;
    TextShaper shaper_;
    GlyphAtlas atlas_;
};

}  // namespace engine::text
