/*
 * Ties the text parts together: it starts FreeType, builds the fonts, shaper and atlas on it, and
 * forwards calls to them. A layout made by LayoutText goes on to Quads or Blit, which both draw on
 * the one atlas.
 */
#include "engine/text/TextEngine.hpp"

#include <utility>

#include "engine/Log.hpp"

namespace engine::text {
namespace {

FtLibraryPtr StartFreeType() {
    FT_Library lib = nullptr;
    if (const FT_Error err = FT_Init_FreeType(&lib); err != 0) {
        Log::Error("text: FreeType failed to start (error ", err, "); no text will be drawn");
        return {};
    }
    return FtLibraryPtr(lib);
}

}  // namespace

TextEngine::TextEngine() : TextEngine(TextEngineOptions{}) {}

// Members are built in declaration order, so ft_ exists before fonts_ takes its raw pointer. That
// pointer is null when FreeType failed to start, and construction still goes on.
TextEngine::TextEngine(TextEngineOptions options)
    : ft_(StartFreeType()),
      fonts_(ft_.get(), options.fontDirs, std::move(options.files)),
      shaper_(fonts_),
      atlas_(fonts_, options.atlasPageSize, options.maxAtlasPages) {}

TextLayout TextEngine::LayoutText(std::string_view utf8, const TextStyle& style) {
    return shaper_.Layout(utf8, style);
}

TextSize TextEngine::Measure(std::string_view utf8, const TextStyle& style) {
    const TextLayout layout = shaper_.Layout(utf8, style);
    return {layout.width, layout.height};
}

std::vector<GlyphQuad> TextEngine::Quads(const TextLayout& layout, float x, float y) {
    return BuildQuads(layout, atlas_, x, y);
}

void TextEngine::Blit(const TextLayout& layout, const RgbaTarget& target, float x, float y, Rgba colour) {
    BlitText(layout, atlas_, target, x, y, colour);
}

bool TextEngine::HasFonts() {
    if (ft_ == nullptr) return false;
    // Without a Latin face, one found in its fallback order is enough.
    return fonts_.FaceFor(FontSlot::Latin) != kNoFont ||
           !fonts_.FallbackOrder(FontSlot::Latin, HanVariant::Chinese).empty();
}

}  // namespace engine::text
