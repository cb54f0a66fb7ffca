#include "engine/backend/sdl/SpriteArt.hpp"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace engine::sdl {

namespace {
// Large art is capped so a broken file cannot ask for gigabytes of pixels.
constexpr int kMaxArtSide = 4096;

std::vector<unsigned char> RasteriseSvg(const std::string& path, int& w, int& h) {
    std::vector<unsigned char> out;
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!handle) {
        Log::Warning("svg ", path, ": ", err ? err->message : "cannot be read");
        if (err) g_error_free(err);
        return out;
    }
    double dw = 0, dh = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &dw, &dh) || dw <= 0 || dh <= 0) {
        dw = 256;
        dh = 256;
    }
    w = std::clamp(int(std::lround(dw)), 1, kMaxArtSide);
    h = std::clamp(int(std::lround(dh)), 1, kMaxArtSide);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    if (!rsvg_handle_render_document(handle, cr, &viewport, &err)) {
        Log::Warning("svg ", path, ": ", err ? err->message : "cannot be drawn");
        if (err) g_error_free(err);
    } else {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        out.resize(std::size_t(w) * std::size_t(h) * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Cairo keeps premultiplied BGRA in native order; we want straight RGBA.
                const unsigned char* p = data + y * stride + x * 4;
                std::uint32_t px = *reinterpret_cast<const std::uint32_t*>(p);
                unsigned a = px >> 24, r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
                unsigned char* o = &out[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
                if (a) {
                    r = std::min(255u, r * 255 / a);
                    g = std::min(255u, g * 255 / a);
                    b = std::min(255u, b * 255 / a);
                }
                o[0] = static_cast<unsigned char>(r);
                o[1] = static_cast<unsigned char>(g);
                o[2] = static_cast<unsigned char>(b);
                o[3] = static_cast<unsigned char>(a);
            }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return out;
}
}  // namespace

SpriteArt::~SpriteArt() {
    for (auto& [name, art] : art_)
        if (art.texture) SDL_DestroyTexture(art.texture);
    for (auto& [key, tex] : placeholders_) SDL_DestroyTexture(tex);
    if (dot_) SDL_DestroyTexture(dot_);
}

SDL_Texture* SpriteArt::FromRgba(const unsigned char* rgba, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Warning("cannot make a texture: ", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

const ArtTexture& SpriteArt::Get(const std::string& sprite) {
    auto it = art_.find(sprite);
    if (it == art_.end()) it = art_.emplace(sprite, Load(sprite)).first;
    return it->second;
}

ArtTexture SpriteArt::Load(const std::string& sprite) {
    ArtTexture art;
    if (sprite.empty()) return art;
    if (auto png = Resources::LoadBytes(sprite + ".png")) {
        int w = 0, h = 0, n = 0;
        unsigned char* px = stbi_load_from_memory(png->data(), int(png->size()), &w, &h, &n, 4);
        if (px && w > 0 && h > 0 && w <= kMaxArtSide && h <= kMaxArtSide) {
            art.texture = FromRgba(px, w, h);
            art.width = w;
            art.height = h;
        } else {
            Log::Warning("sprite ", sprite, ".png cannot be read");
        }
        if (px) stbi_image_free(px);
        return art;
    }
    if (auto svg = Resources::Resolve(sprite + ".svg")) {
        int w = 0, h = 0;
        auto px = RasteriseSvg(svg->string(), w, h);
        if (!px.empty()) {
            art.texture = FromRgba(px.data(), w, h);
            art.width = w;
            art.height = h;
        }
    }
    return art;
}

SDL_Texture* SpriteArt::Placeholder(int width, int height) {
    // Sizes snap to 8 pixels so a growing sprite does not make a texture a frame.
    int w = std::clamp((width + 7) / 8 * 8, 8, 1024), h = std::clamp((height + 7) / 8 * 8, 8, 1024);
    long long key = (long long)w << 20 | h;
    if (auto it = placeholders_.find(key); it != placeholders_.end()) return it->second;
    std::vector<unsigned char> px(std::size_t(w) * std::size_t(h) * 4, 255);
    float r = std::min(w, h) * 0.22f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Coverage of a rounded rectangle, smoothed over one pixel at the edge.
            float cx = std::clamp(x + 0.5f, r, w - r), cy = std::clamp(y + 0.5f, r, h - r);
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            // A darker rim makes the shape readable on a background of its own colour.
            float rim = d > r - 3 ? 0.75f : 1.0f;
            unsigned char* o = &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            o[0] = o[1] = o[2] = static_cast<unsigned char>(255 * rim);
            o[3] = static_cast<unsigned char>(255 * a);
        }
    SDL_Texture* t = FromRgba(px.data(), w, h);
    placeholders_[key] = t;
    return t;
}

SDL_Texture* SpriteArt::Dot() {
    if (dot_) return dot_;
    const int n = 32;
    std::vector<unsigned char> px(std::size_t(n) * n * 4, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f);
            px[(std::size_t(y) * n + std::size_t(x)) * 4 + 3] =
                static_cast<unsigned char>(255 * std::clamp(n / 2.0f - d, 0.0f, 1.0f));
        }
    dot_ = FromRgba(px.data(), n, n);
    return dot_;
}

}  // namespace engine::sdl
