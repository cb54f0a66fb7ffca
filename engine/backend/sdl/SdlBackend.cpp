#include "engine/backend/sdl/SdlBackend.hpp"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/RenderList.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "engine/backend/sdl/SdlAudioOutput.hpp"
#include "engine/backend/sdl/SdlMicrophone.hpp"
#include "engine/backend/sdl/SpriteArt.hpp"
#include "engine/backend/sdl/TextDrawer.hpp"

namespace engine::sdl {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Screen pixels from the top left for a world point seen by a camera.
SDL_FPoint ToWindow(const Camera& cam, Vec3 world, float screenH) {
    Vec3 s = cam.WorldToScreenPoint(world);
    return {s.x, screenH - s.y};
}

// World units a screen pixel covers at the camera's focus, for sizing texts.
float PixelsPerUnit(const Camera& cam, float depth) {
    Rect r = cam.pixelRect();
    float halfH = cam.orthographic ? cam.orthographicSize
                                   : std::tan(cam.fieldOfView * 0.5f * kDeg2Rad) * std::max(depth, 0.01f);
    return halfH > 0 ? r.height / (2 * halfH) : 1.0f;
}

void DrawQuad(SDL_Renderer* r, SDL_Texture* tex, const SDL_FPoint corners[4], SDL_Color c, bool flipX, bool flipY) {
    // corners: bottom-left, bottom-right, top-right, top-left (in the sprite's own axes)
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float vTop = flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
    SDL_Vertex v[4] = {
        {corners[0], c, {u0, vBottom}},
        {corners[1], c, {u1, vBottom}},
        {corners[2], c, {u1, vTop}},
        {corners[3], c, {u0, vTop}},
    };
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, idx, 6);
}
}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : options_(options) {}

SdlBackend::~SdlBackend() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (sensorInit_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    text_.reset();
    art_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::Open() {
    if (options_.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The software renderer draws into the window's own pixels. Left to itself SDL
    // would put those on screen through an OpenGL texture, which on a machine without
    // a graphics card is OpenGL emulated on the CPU: a second full-frame pass, a pool
    // of driver threads and most of the memory, for nothing. An accelerated renderer
    // never uses the window's pixels, so this only matters where drawing is in software.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start the window system: ") + SDL_GetError();
        return false;
    }
    videoInit_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options_.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow("Vellop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (!window_) {
        error_ = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    Uint32 rflags = options_.offscreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_ && !options_.offscreen) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    art_ = std::make_unique<SpriteArt>(renderer_);
    text_ = std::make_unique<TextDrawer>(renderer_);
    lastTicks_ = SDL_GetTicks64();
    if (!options_.offscreen && SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        sensorInit_ = true;
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                accelerometer_ = SDL_SensorOpen(i);
                if (accelerometer_) break;
            }
    }
    return true;
}

void SdlBackend::Attach(Engine& engine) {
    int w = options_.width, h = options_.height;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    engine.SetScreenSize(w, h);
    // Offscreen runs are scripted and must repeat exactly: sound keeps time silently there.
    if (!options_.offscreen) {
        engine.SetAudio(std::make_unique<SdlAudioOutput>());
        engine.SetMicrophone(std::make_unique<SdlMicrophone>());
    }
    backgroundRequestsSeen_ = engine.backgroundRequests();
}

bool SdlBackend::PollEvents(Engine& engine) {
    auto& in = engine.input();
    float h = float(engine.screenHeight());
    bool open = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT) in.QueuePress({float(ev.button.x), h - float(ev.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT) in.QueueRelease({float(ev.button.x), h - float(ev.button.y)});
                break;
            case SDL_MOUSEMOTION: in.QueueMove({float(ev.motion.x), h - float(ev.motion.y)}); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (ev.key.repeat) break;
                bool down = ev.type == SDL_KEYDOWN;
                switch (ev.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_BACKSPACE:
                    case SDLK_AC_BACK: in.QueueKey(KeyCode::Escape, down); break;
                    case SDLK_LEFT: in.QueueKey(KeyCode::LeftArrow, down); break;
                    case SDLK_RIGHT: in.QueueKey(KeyCode::RightArrow, down); break;
                    case SDLK_UP: in.QueueKey(KeyCode::UpArrow, down); break;
                    case SDLK_DOWN: in.QueueKey(KeyCode::DownArrow, down); break;
                    case SDLK_SPACE: in.QueueKey(KeyCode::Space, down); break;
                    case SDLK_RETURN: in.QueueKey(KeyCode::Return, down); break;
                    case SDLK_a: tiltLeft_ = down; in.QueueKey(KeyCode::A, down); break;
                    case SDLK_d: tiltRight_ = down; in.QueueKey(KeyCode::D, down); break;
                    default: break;
                }
                break;
            }
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = ev.window.data1, hh = ev.window.data2;
                        if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &hh);
                        engine.SetScreenSize(w, hh);
                        break;
                    }
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!engine.paused()) {
                            engine.ApplicationFocus(false);
                            engine.ApplicationPause(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        if (engine.paused()) {
                            engine.ApplicationPause(false);
                            engine.ApplicationFocus(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: engine.ApplicationFocus(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.ApplicationFocus(true); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    // Tilt: A and D lean the phone; an accelerometer, where there is one, reads in
    // units of gravity like a phone's; without either the phone lies flat.
    float tilt = (tiltRight_ ? 0.5f : 0.0f) - (tiltLeft_ ? 0.5f : 0.0f);
    Vec3 accel{tilt, -0.5f, -0.85f};
    float data[3];
    if (accelerometer_ && !tiltLeft_ && !tiltRight_ && SDL_SensorGetData(accelerometer_, data, 3) == 0)
        accel = {data[0] / SDL_STANDARD_GRAVITY, data[1] / SDL_STANDARD_GRAVITY, data[2] / SDL_STANDARD_GRAVITY};
    in.SetAcceleration(accel);
    // The game asked to go to the background: the desktop's equivalent is minimising.
    if (engine.backgroundRequests() != backgroundRequestsSeen_) {
        backgroundRequestsSeen_ = engine.backgroundRequests();
        if (window_ && !options_.offscreen) SDL_MinimizeWindow(window_);
    }
    return open;
}

double SdlBackend::NextFrameSeconds() {
    if (options_.offscreen) return options_.offscreenFrameSeconds;
    unsigned long long now = SDL_GetTicks64();
    double dt = double(now - lastTicks_) / 1000.0;
    if (dt < 1.0 / 60.0) {
        SDL_Delay(Uint32((1.0 / 60.0 - dt) * 1000));
        now = SDL_GetTicks64();
        dt = double(now - lastTicks_) / 1000.0;
    }
    lastTicks_ = now;
    return std::min(dt, 0.25);
}

void SdlBackend::Draw(Engine& engine) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    float screenH = float(engine.screenHeight());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const CameraView& view : CollectRenderList(engine)) {
        const Camera& cam = *view.camera;
        Rect pr = cam.pixelRect();
        SDL_Rect vp{int(pr.x), int(screenH - pr.y - pr.height), int(pr.width), int(pr.height)};
        if (cam.clearColor) {
            SDL_Color bg = ToSdl(cam.backgroundColor);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_RenderFillRect(renderer_, &vp);
        }
        SDL_RenderSetClipRect(renderer_, &vp);
        for (const DrawItem& item : view.items) {
            switch (item.kind) {
                case DrawItem::Kind::Sprite: {
                    const SpriteRenderer& s = *item.sprite;
                    const ArtTexture& art = art_->Get(s.sprite);
                    Vec2 size = s.size;
                    if (size.x <= 0 || size.y <= 0) {
                        float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
                        size = art.texture ? Vec2{art.width / ppu, art.height / ppu} : Vec2{1, 1};
                    }
                    const Vec3 local[4] = {{-size.x / 2, -size.y / 2, 0},
                                           {size.x / 2, -size.y / 2, 0},
                                           {size.x / 2, size.y / 2, 0},
                                           {-size.x / 2, size.y / 2, 0}};
                    SDL_FPoint corners[4];
                    for (int i = 0; i < 4; ++i) corners[i] = ToWindow(cam, item.world.MultiplyPoint(local[i]), screenH);
                    SDL_Color c = ToSdl(s.color);
                    if (art.texture) {
                        DrawQuad(renderer_, art.texture, corners, c, s.flipX, s.flipY);
                    } else {
                        float w = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
                        float h = std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y);
                        DrawQuad(renderer_, art_->Placeholder(int(w), int(h)), corners, c, false, false);
                        // The placeholder names its sprite, so a scene reads before its art exists.
                        std::string label = s.sprite.empty() ? s.gameObject().name() : s.sprite;
                        if (auto slash = label.rfind('/'); slash != std::string::npos) label = label.substr(slash + 1);
                        float px = std::clamp(std::min(w, h) * 0.18f, 9.0f, 18.0f);
                        if (w > 24 && h > 14) {
                            float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
                            text_->Draw(label, "Engleski", px, TextAnchor::MiddleCenter, TextAlignment::Center, 1,
                                        {0.1f, 0.1f, 0.12f, 0.85f * s.color.a}, cx, cy);
                        }
                    }
                    break;
                }
                case DrawItem::Kind::Text: {
                    const TextMesh& t = *item.text;
                    Vec3 origin = item.world.MultiplyPoint({0, 0, 0});
                    SDL_FPoint p = ToWindow(cam, origin, screenH);
                    Vec3 scaleAxis = item.world.MultiplyVector({0, 1, 0});
                    float scale = scaleAxis.Length();
                    float depth = cam.WorldToScreenPoint(origin).z;
                    float px = float(t.fontSize) * t.characterSize / 10.0f * scale * PixelsPerUnit(cam, depth);
                    text_->Draw(t.text, t.language, px, t.anchor, t.alignment, t.lineSpacing, t.color, p.x, p.y,
                                t.preOrdered);
                    break;
                }
                case DrawItem::Kind::Particles: {
                    const ParticleSystem& ps = *item.particles;
                    const ArtTexture& art = art_->Get(ps.sprite);
                    SDL_Texture* tex = art.texture ? art.texture : art_->Dot();
                    for (const Particle& part : ps.particles()) {
                        float h = part.size / 2;
                        const Vec3 local[4] = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
                        SDL_FPoint corners[4];
                        for (int i = 0; i < 4; ++i) corners[i] = ToWindow(cam, part.position + local[i], screenH);
                        DrawQuad(renderer_, tex, corners, ToSdl(part.color), false, false);
                    }
                    break;
                }
            }
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlBackend::Render(Engine& engine) {
    if (!renderer_) return;
    Draw(engine);
    SDL_RenderPresent(renderer_);
}

bool SdlBackend::ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    if (!renderer_) return false;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

bool SdlBackend::Screenshot(Engine& engine, const std::string& path) {
    if (!renderer_) return false;
    // Draw the current state again and read it before it is presented.
    Draw(engine);
    std::vector<unsigned char> px;
    int w = 0, h = 0;
    bool ok = ReadPixels(px, w, h);
    SDL_RenderPresent(renderer_);
    if (!ok) {
        Log::Warning("screenshot: cannot read the frame: ", SDL_GetError());
        return false;
    }
    std::string tmp = path + ".tmp";
    if (!stbi_write_png(tmp.c_str(), w, h, 4, px.data(), w * 4)) {
        Log::Warning("screenshot: cannot write ", path);
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Warning("screenshot: cannot write ", path);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
