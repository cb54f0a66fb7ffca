#pragma once
// Sprite art for the desktop renderer: PNG files, or SVG files rasterised at the
// size they are drawn, found by sprite name under resources/. A raster lives while
// something shows it: art no frame has drawn for a while is let go, so memory follows
// the screen or room on show, not every picture the game has. A sprite without art
// gets a rounded placeholder shape.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/RenderList.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

struct ArtTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;   // pixels of the art as authored
    int height = 0;
    bool placeholder = false;
};

// What a sprite's art file is, known without keeping any of its pixels.
struct ArtInfo {
    bool exists = false;
    bool svg = false;
    int width = 0;   // pixels as authored
    int height = 0;
};

class SpriteArt {
public:
    explicit SpriteArt(SDL_Renderer* renderer);
    ~SpriteArt();
    SpriteArt(const SpriteArt&) = delete;
    SpriteArt& operator=(const SpriteArt&) = delete;

    // Whether the sprite has art, and its authored size.
    const ArtInfo& Info(const std::string& sprite);
    // The art at its authored size, or a null texture when it has none.
    ArtTexture Get(const std::string& sprite);
    // The art for drawing at width x height pixels: an SVG rasterised at that size
    // (a raster near that size serves while the size keeps changing), a PNG at its
    // own size. Opaque art (no pixel see-through) can be copied without blending.
    struct Drawing {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        // Every pixel the same (a dimming layer): the colour, straight ARGB, and the
        // raster's size, so a renderer can fill the box instead of copying pixels.
        bool uniform = false;
        std::uint32_t argb = 0;
        int width = 0, height = 0;
    };
    // `mirror` asks for the picture mirrored already (for a renderer whose mirrored copies are slow).
    enum Mirroring { kMirrorAcross = 1, kMirrorUpsideDown = 2 };
    Drawing Drawn(const std::string& sprite, int width, int height, int mirror = 0);
    // A rounded rectangle of this many pixels in the colour (0xRRGGBBAA): tinted
    // already, or (while its colour keeps changing) white, to be tinted by the copy.
    struct Tinted {
        SDL_Texture* texture = nullptr;
        bool needsTint = false;
    };
    Tinted Placeholder(int width, int height, std::uint32_t rgba);
    // A white round dot for particles.
    SDL_Texture* Dot();

    // What the frame being drawn shows: art of sprites it does not show can go at
    // once when room is needed (null outside a frame's drawing).
    void SetFrame(const std::vector<CameraView>* views) { frameViews_ = views; }
    // Called once a frame is drawn: art unseen for kKeepFrames frames is released.
    void EndFrame();
    // Pixels held in art textures, for the memory figures.
    std::size_t RasterBytes() const { return rasterBytes_; }
    std::size_t RasterCount() const;

    static constexpr std::int64_t kKeepFrames = 180;
    // Above this many bytes of rasters, a new raster first lets go of art the frame
    // being drawn does not show (and not yet drawn in it), or that the last
    // kUnseenFrames frames did not draw, the longest unseen first: the room just left
    // goes as the next one is drawn, so the two rooms' art never add up.
    static constexpr std::size_t kKeepBytes = std::size_t(6) << 20;
    static constexpr std::int64_t kUnseenFrames = 2;

private:
    struct Raster {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::int64_t lastFrame = 0;
        bool opaque = false;
        bool uniform = false;
        std::uint32_t argb = 0;
        int mirror = 0;
        int wantWidth = 0, wantHeight = 0;  // the size it was last scaled to, since
        std::int64_t wantSince = 0;
    };
    static constexpr std::int64_t kSteadyFrames = 20;
    Raster Make(const std::string& sprite, const ArtInfo& info, int width, int height, int mirror);
    SDL_Texture* FromRgba(const unsigned char* rgba, int w, int h);
    // The software renderer's art is readable in place (a streaming texture, plain
    // memory there and drawn the same as a static one), so the backend can copy it
    // itself; elsewhere art stays static.
    int ArtAccess() const;
    SDL_Texture* FromArgb(const std::uint32_t* argb, int stride, int w, int h);
    void Release(Raster& r);
    void MakeRoom(std::size_t bytes);
    static Drawing DrawingOf(const Raster& r) { return {r.texture, r.opaque, r.uniform, r.argb, r.width, r.height}; }

    SDL_Renderer* renderer_;
    const std::vector<CameraView>* frameViews_ = nullptr;
    bool software_ = false;  // the renderer draws by the CPU into plain memory
    std::map<std::string, ArtInfo, std::less<>> info_;
    std::map<std::string, std::vector<Raster>, std::less<>> rasters_;
    struct PlaceholderKey {
        int width, height;
        std::uint32_t rgba;
        bool operator<(const PlaceholderKey& o) const {
            return std::tie(width, height, rgba) < std::tie(o.width, o.height, o.rgba);
        }
    };
    struct Shape {
        std::vector<unsigned char> rgba;
        std::int64_t lastFrame = 0;
    };
    const std::vector<unsigned char>& PlaceholderPixels(int width, int height);
    std::map<PlaceholderKey, Raster> placeholders_;
    std::map<long long, Shape> shapes_;  // white shapes, kept only while tints are made
    SDL_Texture* dot_ = nullptr;
    std::int64_t frame_ = 0;
    std::size_t rasterBytes_ = 0;
};

}  // namespace engine::sdl
