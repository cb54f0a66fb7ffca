#pragma once
// Draws laid-out text through the renderer: glyph atlas pages become textures,
// each glyph a tinted rectangle of its page.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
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
    bool Draw(std::string_view utf8, std::string_view language, float pixelSize, TextAnchor anchor,
              TextAlignment alignment, float lineSpacing, Color color, float x, float y,
              bool preOrdered = false);

private:
    void SyncPages();
    struct CachedLayout;
    // What a layout depends on. Looked up through views of the caller's strings, so
    // a text drawn again finds its layout without building a key.
    template <class S> struct Key {
        float pixelSize;
        int align;
        float lineSpacing;
        bool preOrdered;
        S language;
        S text;
        auto Tie() const { return std::tie(pixelSize, align, lineSpacing, preOrdered, language, text); }
    };
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B> bool operator()(const Key<A>& a, const Key<B>& b) const {
            return Key<std::string_view>{a.pixelSize, a.align, a.lineSpacing, a.preOrdered, a.language, a.text}.Tie() <
                   Key<std::string_view>{b.pixelSize, b.align, b.lineSpacing, b.preOrdered, b.language, b.text}.Tie();
        }
    };
    // Shaping is the costly step and most texts stay the same from frame to frame.
    std::map<Key<std::string>, std::unique_ptr<CachedLayout>, KeyLess> layouts_;
    SDL_Renderer* renderer_;
    std::unique_ptr<text::TextEngine> engine_;
    std::vector<SDL_Texture*> pages_;
    std::vector<int> pageRows_;  // rows each page's texture holds
    std::uint64_t generation_ = 0;
};

}  // namespace engine::sdl
