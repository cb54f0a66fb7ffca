#pragma once
// Sprite art for the desktop renderer: PNG files, or SVG files rasterised once at
// load, found by sprite name under resources/; textures cached by name. A sprite
// without art gets a rounded placeholder shape.
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

struct ArtTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;   // pixels of the art as authored
    int height = 0;
    bool placeholder = false;
};

class SpriteArt {
public:
    explicit SpriteArt(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteArt();
    SpriteArt(const SpriteArt&) = delete;
    SpriteArt& operator=(const SpriteArt&) = delete;

    // The art of a sprite, or a null texture when it has none.
    const ArtTexture& Get(const std::string& sprite);
    // A white rounded rectangle of about this many pixels, to be tinted.
    SDL_Texture* Placeholder(int width, int height);
    // A white round dot for particles.
    SDL_Texture* Dot();

private:
    ArtTexture Load(const std::string& sprite);
    SDL_Texture* FromRgba(const unsigned char* rgba, int w, int h);
    SDL_Renderer* renderer_;
    std::map<std::string, ArtTexture> art_;
    std::map<long long, SDL_Texture*> placeholders_;
    SDL_Texture* dot_ = nullptr;
};

}  // namespace engine::sdl
