#pragma once
// Draws laid-out text through the renderer: glyph atlas pages become textures,
// each glyph a tinted rectangle of its page.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/TextMesh.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::text {
class TextEngine;
}

namespace engine::sdl {

class TextDrawer {
public:
    explicit TextDrawer(SDL_Renderer* renderer);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // Draws the text with its anchor point at (x, y), screen pixels from the top
    // left, at pixelSize; returns false when there are no fonts.
    bool Draw(const std::string& utf8, const std::string& language, float pixelSize, TextAnchor anchor,
              TextAlignment alignment, float lineSpacing, Color color, float x, float y,
              bool preOrdered = false);

private:
    void SyncPages();
    struct CachedLayout;
    // Shaping is the costly step and most texts stay the same from frame to frame.
    std::map<std::string, std::unique_ptr<CachedLayout>> layouts_;
    SDL_Renderer* renderer_;
    std::unique_ptr<text::TextEngine> engine_;
    std::vector<SDL_Texture*> pages_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine::sdl
