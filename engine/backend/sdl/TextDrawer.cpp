/*
 * Text is drawn in two stages: a layout, looked up in a cache or built on a miss, and then one
 * tinted copy per glyph from textures that mirror the engine's atlas pages. Draw asks for the
 * glyph quads first and calls SyncPages after, so the textures match the atlas those quads refer
 * to. Textures are matched to atlas pages by index, so a page whose texture failed still keeps its
 * slot, as null.
 */
#include "engine/backend/sdl/TextDrawer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/text/TextEngine.hpp"

namespace engine::sdl {

struct TextDrawer::CachedLayout {
    text::TextLayout layout;
};

TextDrawer::TextDrawer(SDL_Renderer* renderer) : renderer_(renderer), engine_(std::make_unique<text::TextEngine>()) {}

// The textures are raw handles and must go while the renderer still exists, since SDL destroys a
// renderer's textures along with it.
TextDrawer::~TextDrawer() {
    for (SDL_Texture* t : pages_)
        if (t) SDL_DestroyTexture(t);
}

void TextDrawer::SyncPages() {
    auto& atlas = engine_->Atlas();
    // A new generation makes every texture stale; with the lists emptied, the loop below treats
    // each page as fresh and uploads it again.
    if (atlas.Generation() != generation_) {
        for (SDL_Texture* t : pages_)
            if (t) SDL_DestroyTexture(t);
        pages_.clear();
        pageRows_.clear();
        generation_ = atlas.Generation();
    }
    for (std::size_t i = 0; i < atlas.PageCount(); ++i) {
        const text::AtlasPage& page = atlas.Page(i);
        // A page fills from the top: its texture holds the rows in use (in steps of
        // 128), not the whole square, and grows when glyphs reach further down.
        int used = std::min(page.height, (std::max(atlas.UsedHeight(i), 1) + 127) / 128 * 128);
        // The index test comes first and keeps pageRows_[i] in range. With 130 rows in use, a page
        // at least 256 high needs 256, so a 128-row texture is replaced and refilled even if the
        // page is not dirty.
        bool fresh = i >= pages_.size() || used > pageRows_[i];
        if (fresh) {
            SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               page.width, used);
            if (t) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
            }
            if (i >= pages_.size()) {
                pages_.push_back(t);
                pageRows_.push_back(used);
            } else {
                if (pages_[i]) SDL_DestroyTexture(pages_[i]);
                pages_[i] = t;
                pageRows_[i] = used;
            }
        } else if (!page.dirty) {
            continue;
        }
        if (!pages_[i]) continue;
        // White glyphs whose alpha is the coverage; colour comes from the texture tint.
        // Sent a band of rows at a time, so a page costs no second full-size copy.
        constexpr int kBand = 64;
        // Red, green and blue stay 255 for good; the loop rewrites only each fourth byte, the
        // alpha.
        std::vector<std::uint8_t> rgba(std::size_t(page.width) * kBand * 4, 255);
        for (int y0 = 0; y0 < used; y0 += kBand) {
            int rows = std::min(kBand, used - y0);
            const std::uint8_t* src = page.pixels.data() + std::size_t(y0) * std::size_t(page.width);
            for (std::size_t p = 0, n = std::size_t(rows) * std::size_t(page.width); p < n; ++p) rgba[p * 4 + 3] = src[p];
            SDL_Rect band{0, y0, page.width, rows};
            SDL_UpdateTexture(pages_[i], &band, rgba.data(), page.width * 4);
        }
        atlas.MarkClean(i);
    }
}

bool TextDrawer::Draw(std::string_view utf8, std::string_view language, float pixelSize, TextAnchor anchor,
                      TextAlignment alignment, float lineSpacing, Color color, float x, float y,
                      bool preOrdered) {
    // Written as a negated comparison so that a NaN size is refused too.
    if (!engine_->HasFonts() || utf8.empty() || !(pixelSize >= 1)) return false;
    text::TextStyle style;
    // Whole pixel sizes keep the glyph cache small while a text scales.
    style.pixelSize = std::min(512.0f, std::round(pixelSize));
    std::string_view lang = language.empty() ? std::string_view("Engleski") : language;
    style.align = alignment == TextAlignment::Left ? text::Align::Left
                  : alignment == TextAlignment::Right ? text::Align::Right
                                                      : text::Align::Center;
    style.lineSpacing = lineSpacing;
    style.preOrdered = preOrdered;
    // Colour and position are not part of the key, so a text that moves or fades reuses its
    // layout.
    Key<std::string_view> key{style.pixelSize, int(style.align), lineSpacing, preOrdered, lang, utf8};
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        if (layouts_.size() > 1024) layouts_.clear();
        style.language = std::string(lang);
        auto cached = std::make_unique<CachedLayout>();
        cached->layout = engine_->LayoutText(utf8, style);
        // The stored key owns its strings, as the caller's views may not outlive this call.
        Key<std::string> stored{style.pixelSize, int(style.align), lineSpacing, preOrdered, std::string(lang),
                                std::string(utf8)};
        it = layouts_.emplace(std::move(stored), std::move(cached)).first;
    }
    const text::TextLayout& layout = it->second->layout;
    // The anchor counts row by row in threes: 5 gives column 2 and row 1, so a 200 x 40 layout
    // shifts left by 200 and up by 20.
    int a = int(anchor);
    float ox = x - layout.width * float(a % 3) * 0.5f;
    float oy = y - layout.height * float(a / 3) * 0.5f;
    auto quads = engine_->Quads(layout, ox, oy);
    SyncPages();
    auto c = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (const auto& q : quads) {
        if (q.page >= pages_.size() || !pages_[q.page]) continue;
        SDL_Texture* t = pages_[q.page];
        // The tint stays on the texture, which other texts share, so it is set again before each
        // copy.
        SDL_SetTextureColorMod(t, c(color.r), c(color.g), c(color.b));
        SDL_SetTextureAlphaMod(t, c(color.a));
        SDL_Rect src{q.srcX, q.srcY, q.width, q.height};
        SDL_Rect dst{q.dstX, q.dstY, q.width, q.height};
        SDL_RenderCopy(renderer_, t, &src, &dst);
    }
    return true;
}

}  // namespace engine::sdl
