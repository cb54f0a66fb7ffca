#include "engine/backend/sdl/SpriteArt.hpp"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Resources.hpp"
#include "engine/SpriteRenderer.hpp"

namespace engine::sdl {

namespace {
// Large art is capped so a broken file (or a sprite blown up far past the screen)
// cannot ask for gigabytes of pixels.
constexpr int kMaxArtSide = 4096;
constexpr int kMaxDrawnSide = 2048;

// An SVG's own size in whole pixels (256 x 256 when it names none); false when
// the file cannot be read.
bool SvgSize(RsvgHandle* handle, int& w, int& h) {
    double dw = 0, dh = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &dw, &dh) || dw <= 0 || dh <= 0) {
        dw = 256;
        dh = 256;
    }
    w = std::clamp(int(std::lround(dw)), 1, kMaxArtSide);
    h = std::clamp(int(std::lround(dh)), 1, kMaxArtSide);
    return true;
}

RsvgHandle* OpenSvg(const std::string& path) {
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!handle) {
        Log::Warning("svg ", path, ": ", err ? err->message : "cannot be read");
        if (err) g_error_free(err);
    }
    return handle;
}

// The drawing stretched to outW x outH pixels, straight (not premultiplied) ARGB in
// native order, row after row; empty when it cannot be drawn. Written in the
// rasteriser's own buffer, so a full-screen picture needs no second copy.
struct SvgPixels {
    cairo_surface_t* surface = nullptr;
    const std::uint32_t* argb = nullptr;
    int stride = 0;  // in pixels
    bool opaque = false;
    bool uniform = false;
    ~SvgPixels() {
        if (surface) cairo_surface_destroy(surface);
    }
};

// `into` (cleared, `intoStride` bytes a row), when given, is where the pixels are
// drawn: a texture's own memory, so the picture never exists twice.
bool RasteriseSvg(const std::string& path, int outW, int outH, SvgPixels& out, unsigned char* into = nullptr,
                  int intoStride = 0) {
    RsvgHandle* handle = OpenSvg(path);
    if (!handle) return false;
    int w = 0, h = 0;
    SvgSize(handle, w, h);
    out.surface = into ? cairo_image_surface_create_for_data(into, CAIRO_FORMAT_ARGB32, outW, outH, intoStride)
                       : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, outW, outH);
    cairo_t* cr = cairo_create(out.surface);
    // Drawn at its own size the picture needs no transform at all, so art drawn at
    // the size it was authored comes out exactly as it always has.
    if (outW != w || outH != h) cairo_scale(cr, double(outW) / w, double(outH) / h);
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    GError* err = nullptr;
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
    if (!ok) {
        Log::Warning("svg ", path, ": ", err ? err->message : "cannot be drawn");
        if (err) g_error_free(err);
    } else {
        cairo_surface_flush(out.surface);
        auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(out.surface));
        out.stride = cairo_image_surface_get_stride(out.surface) / 4;
        bool opaque = true, uniform = true;
        std::uint32_t first = 0;
        for (int y = 0; y < outH; ++y)
            for (int x = 0; x < outW; ++x) {
                // Cairo keeps premultiplied ARGB; the renderer blends straight colour.
                std::uint32_t& px = data[std::size_t(y) * std::size_t(out.stride) + std::size_t(x)];
                unsigned a = px >> 24, r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
                if (a != 255) opaque = false;
                if (a && a != 255) {
                    r = std::min(255u, r * 255 / a);
                    g = std::min(255u, g * 255 / a);
                    b = std::min(255u, b * 255 / a);
                    px = a << 24 | r << 16 | g << 8 | b;
                }
                if (x == 0 && y == 0) first = px;
                else if (px != first) uniform = false;
            }
        out.argb = data;
        out.opaque = opaque;
        out.uniform = uniform;
    }
    cairo_destroy(cr);
    g_object_unref(handle);
    return ok;
}

// Mirrors pixels in place: across (kMirrorAcross) and/or upside down (kMirrorUpsideDown).
void Mirror(std::uint32_t* px, int stride, int w, int h, int mirror) {
    if (mirror & SpriteArt::kMirrorAcross)
        for (int y = 0; y < h; ++y) std::reverse(px + std::size_t(y) * std::size_t(stride), px + std::size_t(y) * std::size_t(stride) + w);
    if (mirror & SpriteArt::kMirrorUpsideDown)
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(px + std::size_t(y) * std::size_t(stride), px + std::size_t(y) * std::size_t(stride) + w,
                             px + std::size_t(h - 1 - y) * std::size_t(stride));
}

// Every pixel fully covered: such art is copied without blending (the same
// pixels, without the per-pixel work).
bool Opaque(const unsigned char* rgba, std::size_t bytes) {
    for (std::size_t i = 3; i < bytes; i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

bool Uniform(const unsigned char* rgba, std::size_t bytes) {
    for (std::size_t i = 4; i < bytes; i += 4)
        if (std::memcmp(rgba + i, rgba, 4) != 0) return false;
    return true;
}
}  // namespace

SpriteArt::SpriteArt(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SpriteArt::~SpriteArt() {
    for (auto& [name, list] : rasters_)
        for (Raster& r : list) Release(r);
    for (auto& [key, r] : placeholders_) Release(r);
    if (dot_) SDL_DestroyTexture(dot_);
}

int SpriteArt::ArtAccess() const { return software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC; }

SDL_Texture* SpriteArt::FromArgb(const std::uint32_t* argb, int stride, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, ArtAccess(), w, h);
    if (!t) {
        Log::Warning("cannot make a texture: ", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, argb, stride * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SpriteArt::FromRgba(const unsigned char* rgba, int w, int h) {
    // Kept in the order of the frame's own pixels, so an untinted copy takes SDL's
    // fast blending path instead of converting every pixel.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, ArtAccess(), w, h);
    if (!t) {
        Log::Warning("cannot make a texture: ", SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint32_t> argb(std::size_t(w) * std::size_t(h));
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        argb[i] = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
    SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void SpriteArt::Release(Raster& r) {
    if (!r.texture) return;
    SDL_DestroyTexture(r.texture);
    r.texture = nullptr;
    rasterBytes_ -= std::size_t(r.width) * std::size_t(r.height) * 4;
}

const ArtInfo& SpriteArt::Info(const std::string& sprite) {
    if (auto it = info_.find(sprite); it != info_.end()) return it->second;
    ArtInfo info;
    if (!sprite.empty()) {
        if (auto png = Resources::Resolve(sprite + ".png")) {
            int w = 0, h = 0, n = 0;
            if (stbi_info(png->c_str(), &w, &h, &n) && w > 0 && h > 0 && w <= kMaxArtSide && h <= kMaxArtSide) {
                info = {true, false, w, h};
            } else {
                Log::Warning("sprite ", sprite, ".png cannot be read");
            }
        } else if (auto svg = Resources::Resolve(sprite + ".svg")) {
            if (RsvgHandle* handle = OpenSvg(svg->string())) {
                info.exists = info.svg = true;
                SvgSize(handle, info.width, info.height);
                g_object_unref(handle);
            }
        }
    }
    return info_.emplace(sprite, info).first->second;
}

SpriteArt::Raster SpriteArt::Make(const std::string& sprite, const ArtInfo& info, int width, int height,
                                   int mirror) {
    Raster r;
    r.mirror = mirror;
    if (info.svg) {
        auto svg = Resources::Resolve(sprite + ".svg");
        if (!svg) return r;
        SvgPixels px;
        // The software renderer's texture is plain memory: the picture is drawn right
        // into it, without a rasteriser's buffer of the same size beside it.
        SDL_Texture* streamed = nullptr;
        std::uint32_t first = 0;
        if (software_) {
            streamed = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
            void* pixels = nullptr;
            int pitch = 0;
            if (streamed && (SDL_LockTexture(streamed, nullptr, &pixels, &pitch) != 0 ||
                             pitch != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width))) {
                if (pixels) SDL_UnlockTexture(streamed);
                SDL_DestroyTexture(streamed);
                streamed = nullptr;
            }
            if (streamed) {
                std::memset(pixels, 0, std::size_t(pitch) * std::size_t(height));
                const bool drawn = RasteriseSvg(svg->string(), width, height, px, static_cast<unsigned char*>(pixels), pitch);
                if (drawn) {
                    Mirror(const_cast<std::uint32_t*>(px.argb), px.stride, width, height, mirror);
                    first = px.argb[0];
                }
                // The rasteriser lets go of the texture's memory before the texture is closed.
                if (px.surface) cairo_surface_destroy(px.surface);
                px.surface = nullptr;
                px.argb = nullptr;
                SDL_UnlockTexture(streamed);
                if (!drawn) {
                    SDL_DestroyTexture(streamed);
                    return r;
                }
                SDL_SetTextureBlendMode(streamed, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(streamed, SDL_ScaleModeLinear);
            }
        }
        if (!streamed && !RasteriseSvg(svg->string(), width, height, px)) return r;
        if (!streamed) Mirror(const_cast<std::uint32_t*>(px.argb), px.stride, width, height, mirror);
        r.texture = streamed ? streamed : FromArgb(px.argb, px.stride, width, height);
        r.width = width;
        r.height = height;
        r.opaque = px.opaque;
        r.uniform = px.uniform;
        r.argb = streamed ? first : px.argb[0];
    } else {
        // A PNG has only the pixels it was made with.
        auto png = Resources::LoadBytes(sprite + ".png");
        if (!png) return r;
        int w = 0, h = 0, n = 0;
        unsigned char* px = stbi_load_from_memory(png->data(), int(png->size()), &w, &h, &n, 4);
        if (px && w == info.width && h == info.height) {
            Mirror(reinterpret_cast<std::uint32_t*>(px), w, w, h, mirror);
            r.texture = FromRgba(px, w, h);
            r.width = w;
            r.height = h;
            r.opaque = Opaque(px, std::size_t(w) * std::size_t(h) * 4);
            r.uniform = Uniform(px, std::size_t(w) * std::size_t(h) * 4);
            r.argb = std::uint32_t(px[3]) << 24 | std::uint32_t(px[0]) << 16 | std::uint32_t(px[1]) << 8 | px[2];
        } else {
            Log::Warning("sprite ", sprite, ".png cannot be read");
        }
        if (px) stbi_image_free(px);
    }
    if (r.texture) rasterBytes_ += std::size_t(r.width) * std::size_t(r.height) * 4;
    return r;
}

SpriteArt::Drawing SpriteArt::Drawn(const std::string& sprite, int width, int height, int mirror) {
    const ArtInfo& info = Info(sprite);
    if (!info.exists) return {};
    if (!info.svg) {
        width = info.width;
        height = info.height;
    }
    width = std::clamp(width, 1, kMaxDrawnSide);
    height = std::clamp(height, 1, kMaxDrawnSide);
    auto it = rasters_.find(sprite);
    if (it == rasters_.end()) it = rasters_.emplace(sprite, std::vector<Raster>{}).first;
    std::vector<Raster>& list = it->second;
    // Art is copied pixel for pixel from a raster of the size it shows. While a sprite
    // changes size (it pops in, breathes, grows), a raster near enough is scaled
    // instead, and a new one made only when none is: growing, with room to grow
    // into, so an animation costs a few rasters and not one a frame. Once a size has
    // held for kSteadyFrames frames it gets its own raster again.
    Raster* exact = nullptr;
    Raster* fit = nullptr;
    for (Raster& r : list) {
        if (!r.texture || r.mirror != mirror) continue;
        if (std::abs(r.width - width) <= 1 && std::abs(r.height - height) <= 1) {
            exact = &r;
            break;
        }
        bool serves = r.width * 20 >= width * 19 && r.height * 20 >= height * 19 && r.width <= width * 2 + 2 &&
                      r.height <= height * 2 + 2;
        if (serves && (!fit || r.width < fit->width)) fit = &r;
    }
    if (exact) {
        exact->lastFrame = frame_;
        return DrawingOf(*exact);
    }
    if (fit) {
        fit->lastFrame = frame_;
        if (fit->wantWidth != width || fit->wantHeight != height) {
            fit->wantWidth = width;
            fit->wantHeight = height;
            fit->wantSince = frame_;
        }
        if (frame_ - fit->wantSince < kSteadyFrames) return DrawingOf(*fit);
        fit->wantSince = frame_;  // the exact raster takes over; this one ages out
    }
    bool growing = false;
    for (const Raster& r : list)
        if (r.texture && r.mirror == mirror && (r.lastFrame >= frame_ - 1) && r.width < width) growing = true;
    int w = width, h = height;
    if (growing && !fit) {
        w = std::min(kMaxDrawnSide, width * 3 / 2 + 1);
        h = std::min(kMaxDrawnSide, height * 3 / 2 + 1);
    }
    MakeRoom(std::size_t(w) * std::size_t(h) * 4);
    Raster made = Make(sprite, info, w, h, mirror);
    if (!made.texture) return fit ? DrawingOf(*fit) : Drawing{};
    made.lastFrame = frame_;
    list.push_back(made);
    return DrawingOf(made);
}

ArtTexture SpriteArt::Get(const std::string& sprite) {
    ArtTexture art;
    const ArtInfo& info = Info(sprite);
    if (!info.exists) return art;
    art.texture = Drawn(sprite, info.width, info.height).texture;
    art.width = info.width;
    art.height = info.height;
    return art;
}

void SpriteArt::MakeRoom(std::size_t bytes) {
    if (rasterBytes_ + bytes <= kKeepBytes) return;
    // The sprites this frame shows keep their art until they have been out of sight a while.
    std::vector<std::string_view> onShow;
    if (frameViews_)
        for (const CameraView& view : *frameViews_)
            for (const DrawItem& item : view.items) {
                if (item.kind == DrawItem::Kind::Sprite && item.sprite) onShow.push_back(item.sprite->sprite);
                else if (item.kind == DrawItem::Kind::Particles && item.particles) onShow.push_back(item.particles->sprite);
            }
    std::sort(onShow.begin(), onShow.end());
    while (rasterBytes_ + bytes > kKeepBytes) {
        Raster* oldest = nullptr;
        for (auto& [name, list] : rasters_) {
            const bool shown = !frameViews_ || std::binary_search(onShow.begin(), onShow.end(), std::string_view(name));
            for (Raster& r : list) {
                const std::int64_t unseen = frame_ - r.lastFrame;
                if (r.texture && (unseen >= kUnseenFrames || (!shown && unseen >= 1)) &&
                    (!oldest || r.lastFrame < oldest->lastFrame))
                    oldest = &r;
            }
        }
        if (!oldest) return;
        Release(*oldest);
    }
}

void SpriteArt::EndFrame() {
    ++frame_;
    // Colours of a fade are looked at once each and never get a texture.
    for (auto it = placeholders_.begin(); it != placeholders_.end();) {
        if (!it->second.texture && frame_ - it->second.lastFrame > 2) it = placeholders_.erase(it);
        else ++it;
    }
    if (frame_ % 30 != 0) return;
    for (auto& [name, list] : rasters_) {
        for (Raster& r : list)
            if (frame_ - r.lastFrame > kKeepFrames) Release(r);
        list.erase(std::remove_if(list.begin(), list.end(), [](const Raster& r) { return !r.texture; }), list.end());
    }
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        if (frame_ - it->second.lastFrame > 2) it = shapes_.erase(it);
        else ++it;
    }
    for (auto it = placeholders_.begin(); it != placeholders_.end();) {
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            Release(it->second);
            it = placeholders_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t SpriteArt::RasterCount() const {
    std::size_t n = 0;
    for (const auto& [name, list] : rasters_) n += list.size();
    return n + placeholders_.size();
}

const std::vector<unsigned char>& SpriteArt::PlaceholderPixels(int w, int h) {
    long long key = (long long)w << 20 | h;
    auto& shape = shapes_[key];
    shape.lastFrame = frame_;
    if (!shape.rgba.empty()) return shape.rgba;
    shape.rgba.assign(std::size_t(w) * std::size_t(h) * 4, 255);
    // The corners and rim are sized as for the next multiple of 8 pixels, so a shape
    // looks the same whatever its exact size.
    int sw = (w + 7) / 8 * 8, sh = (h + 7) / 8 * 8;
    float r = std::min(sw, sh) * 0.22f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Coverage of a rounded rectangle, smoothed over one pixel at the edge.
            float cx = std::clamp(x + 0.5f, r, w - r), cy = std::clamp(y + 0.5f, r, h - r);
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            // A darker rim makes the shape readable on a background of its own colour.
            float rim = d > r - 3 ? 0.75f : 1.0f;
            unsigned char* o = &shape.rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            o[0] = o[1] = o[2] = static_cast<unsigned char>(255 * rim);
            o[3] = static_cast<unsigned char>(255 * a);
        }
    return shape.rgba;
}

SpriteArt::Tinted SpriteArt::Placeholder(int width, int height, std::uint32_t rgba) {
    int w = std::clamp(width, 1, 1024), h = std::clamp(height, 1, 1024);
    PlaceholderKey key{w, h, rgba};
    auto& p = placeholders_[key];
    // A colour seen two frames running is baked into the shape, so it is copied with
    // no per-pixel tint; a colour that changes every frame (a fade) is tinted by SDL.
    bool steady = p.lastFrame == frame_ || p.lastFrame == frame_ - 1;
    p.lastFrame = frame_;
    if (p.texture) return {p.texture, false};
    if (steady) {
        const std::vector<unsigned char>& white = PlaceholderPixels(w, h);
        std::vector<unsigned char> px(white.size());
        unsigned tint[4] = {rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255};
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>(white[i] * tint[i & 3] / 255);
        p.texture = FromRgba(px.data(), w, h);
        p.width = w;
        p.height = h;
        if (p.texture) rasterBytes_ += std::size_t(w) * std::size_t(h) * 4;
        return {p.texture, false};
    }
    PlaceholderKey whiteKey{w, h, 0xffffffffu};
    auto& base = placeholders_[whiteKey];
    base.lastFrame = frame_;
    if (!base.texture) {
        base.texture = FromRgba(PlaceholderPixels(w, h).data(), w, h);
        base.width = w;
        base.height = h;
        if (base.texture) rasterBytes_ += std::size_t(w) * std::size_t(h) * 4;
    }
    return {base.texture, true};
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
