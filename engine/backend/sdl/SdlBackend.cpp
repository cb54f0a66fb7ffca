#include "engine/backend/sdl/SdlBackend.hpp"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/FileAccess.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/RenderList.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "engine/backend/sdl/ArtCopy.hpp"
#include "engine/backend/sdl/SdlAudioOutput.hpp"
#include "engine/backend/sdl/SdlMicrophone.hpp"
#include "engine/backend/sdl/SpriteArt.hpp"
#include "engine/backend/sdl/TextDrawer.hpp"
#include "engine/backend/sdl/TriangleFill.hpp"
#include "engine/backend/sdl/UniformFill.hpp"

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

// The window pixels, within the camera's viewport `vp`, that a clip rectangle of the
// world covers at depth z; empty (w or h zero) when it misses the viewport.
SDL_Rect ClipOnWindow(const Camera& cam, const Rect& clip, float z, float screenH, const SDL_Rect& vp) {
    const SDL_FPoint a = ToWindow(cam, {clip.x, clip.y, z}, screenH);
    const SDL_FPoint b = ToWindow(cam, {clip.x + clip.width, clip.y + clip.height, z}, screenH);
    const int x0 = std::max(vp.x, int(std::lround(std::min(a.x, b.x))));
    const int y0 = std::max(vp.y, int(std::lround(std::min(a.y, b.y))));
    const int x1 = std::min(vp.x + vp.w, int(std::lround(std::max(a.x, b.x))));
    const int y1 = std::min(vp.y + vp.h, int(std::lround(std::max(a.y, b.y))));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Corners: bottom-left, bottom-right, top-right, top-left (in the sprite's own axes).
void AddQuad(std::vector<SDL_Vertex>& verts, std::vector<int>& idx, const SDL_FPoint corners[4], SDL_Color c,
             bool flipX, bool flipY) {
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float vTop = flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
    int base = int(verts.size());
    verts.push_back({corners[0], c, {u0, vBottom}});
    verts.push_back({corners[1], c, {u1, vBottom}});
    verts.push_back({corners[2], c, {u1, vTop}});
    verts.push_back({corners[3], c, {u0, vTop}});
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
}
}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : options_(options) {}

SdlBackend::~SdlBackend() {
    for (auto& [id, p] : pictures_) SDL_DestroyTexture(p.texture);
    pictures_.clear();
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (sensorInit_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    text_.reset();
    art_.reset();
    uniformFill_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::Open() {
#if defined(__GLIBC__)
    // Rasters, glyph pages and their textures come and go in blocks of a MiB or more
    // as rooms change. glibc raises its mapping threshold to the largest block freed,
    // after which such blocks stay in the heap and the next room's grow it; a fixed
    // threshold gives each its own mapping, handed back when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
    window_ = OpenWindow(flags);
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
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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

SDL_Window* SdlBackend::OpenWindow(std::uint32_t flags) {
    const bool sized = options_.windowWidth > 0 && options_.windowHeight > 0;
    letterbox_ = !options_.offscreen || sized;
    if (options_.offscreen)
        return SDL_CreateWindow("Vellop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                sized ? options_.windowWidth : options_.width,
                                sized ? options_.windowHeight : options_.height, flags);
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) {
        // No display to measure: the phone's size, or the one asked for, centred.
        Log::Warning("window: the display's usable area is unknown (", SDL_GetError(), ")");
        return SDL_CreateWindow("Vellop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                sized ? options_.windowWidth : WindowFit::kShapeWidth,
                                sized ? options_.windowHeight : WindowFit::kShapeHeight, flags);
    }
    usable_ = PixelBox{area.x, area.y, area.w, area.h};
    // The frame the window manager puts round the window is known only once it is on
    // the screen: the window opens as if it had none, then shrinks and moves to make room.
    const PixelBox at = Placement({});
    SDL_Window* window = SDL_CreateWindow("Vellop", at.x, at.y, at.w, at.h, flags);
    if (!window) return nullptr;
    openedAt_ = at;
    framePending_ = true;
    Log::Info("window: ", at.w, "x", at.h, " at ", at.x, ",", at.y, " in the usable area ", usable_.w, "x",
              usable_.h, " at ", usable_.x, ",", usable_.y);
    MakeRoomForFrame(window);
    return window;
}

PixelBox SdlBackend::Placement(FrameSizes frame) const {
    if (options_.windowWidth > 0 && options_.windowHeight > 0)
        return WindowFit::Placed(usable_, frame, options_.windowWidth, options_.windowHeight);
    return WindowFit::Opening(usable_, frame);
}

void SdlBackend::MakeRoomForFrame(SDL_Window* window) {
    FrameSizes frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        !(frame.top || frame.left || frame.bottom || frame.right))
        return;
    framePending_ = false;
    // A window the player has already resized is theirs.
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != openedAt_.w || h != openedAt_.h) return;
    const PixelBox at = Placement(frame);
    SDL_SetWindowSize(window, at.w, at.h);
    SDL_SetWindowPosition(window, at.x, at.y);
    Log::Info("window: ", at.w, "x", at.h, " at ", at.x, ",", at.y, " inside a frame of ", frame.top, " ",
              frame.left, " ", frame.bottom, " ", frame.right, " (top, left, bottom, right)");
}

void SdlBackend::UpdateView(Engine& engine) {
    int w = options_.width, h = options_.height;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    view_ = letterbox_ ? WindowFit::Fit(w, h) : PixelBox{0, 0, w, h};
    engine.SetScreenSize(view_.w, view_.h);
}

GamePoint SdlBackend::ToGame(int x, int y) const {
    // Mouse events come in the window's points; the drawing may have more pixels than that.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const float sx = ww > 0 && ow > 0 ? float(ow) / float(ww) : 1.0f;
    const float sy = wh > 0 && oh > 0 ? float(oh) / float(wh) : 1.0f;
    return WindowFit::ToGame(float(x), float(y), sx, sy, view_);
}

void SdlBackend::Attach(Engine& engine) {
    UpdateView(engine);
    // Offscreen runs are scripted and must repeat exactly: sound keeps time silently there.
    if (!options_.offscreen) {
        engine.SetAudio(std::make_unique<SdlAudioOutput>());
        engine.SetMicrophone(std::make_unique<SdlMicrophone>());
    }
    backgroundRequestsSeen_ = engine.backgroundRequests();
}

bool SdlBackend::PollEvents(Engine& engine) {
    auto& in = engine.input();
    bool open = true;
    if (in.textInputWanted() != bool(SDL_IsTextInputActive())) {
        if (in.textInputWanted()) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: open = false; break;
            case SDL_TEXTINPUT:
                if (in.textInputWanted()) {
                    in.QueueComposition({});
                    in.QueueText(ev.text.text);
                }
                break;
            // An input method composing a character (before it commits it as text).
            case SDL_TEXTEDITING: in.QueueComposition(ev.edit.text); break;
            // A phone is never touched beyond its screen: a press on a bar is no touch, and
            // a touch dragged onto a bar stays at the game's edge.
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT && !pressOnGame_) {
                    const GamePoint p = ToGame(ev.button.x, ev.button.y);
                    if (p.inside) {
                        pressOnGame_ = true;
                        in.QueuePress(p.at);
                    }
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT && pressOnGame_) {
                    pressOnGame_ = false;
                    in.QueueRelease(ToGame(ev.button.x, ev.button.y).at);
                }
                break;
            case SDL_MOUSEMOTION: in.QueueMove(ToGame(ev.motion.x, ev.motion.y).at); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (ev.key.repeat) break;
                bool down = ev.type == SDL_KEYDOWN;
                // A text field being typed into takes Backspace as a deletion.
                if (ev.key.keysym.sym == SDLK_BACKSPACE && in.textInputWanted()) {
                    if (down) in.QueueText("\b");
                    break;
                }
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
                    case SDLK_s: in.QueueKey(KeyCode::S, down); break;
                    default: break;
                }
                break;
            }
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateView(engine); break;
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
        // SDL reads the push away from the earth (+y upright); the game reads the pull of
        // gravity, as the keys' lean does (+x when the right edge goes down).
        accel = {-data[0] / SDL_STANDARD_GRAVITY, -data[1] / SDL_STANDARD_GRAVITY, -data[2] / SDL_STANDARD_GRAVITY};
    in.SetAcceleration(accel);
    // Some window managers tell the frame's size only a moment after the window shows.
    if (framePending_ && window_) {
        if (++framesWithoutFrame_ > 120) framePending_ = false;
        else MakeRoomForFrame(window_);
    }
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

void SdlBackend::FlushFill() {
    if (!fillPending_) return;
    fillPending_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, fillColor_[0], fillColor_[1], fillColor_[2], 255);
    const SDL_Rect box{fillBox_[0], fillBox_[1], fillBox_[2], fillBox_[3]};
    SDL_RenderFillRect(renderer_, &box);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlBackend::HidesFill(const SDL_Rect& box) {
    if (!fillPending_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect whole{0, 0, w, h};
    const SDL_Rect fill{fillBox_[0], fillBox_[1], fillBox_[2], fillBox_[3]};
    SDL_Rect filled, covered;
    if (!SDL_IntersectRect(&fill, &whole, &filled)) return true;
    return SDL_IntersectRect(&box, &filled, &covered) && covered.x == filled.x && covered.y == filled.y &&
           covered.w == filled.w && covered.h == filled.h;
}

void SdlBackend::Batch(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color c, bool flipX, bool flipY) {
    FlushFill();
    if (texture != batchTexture_) FlushBatch();
    batchTexture_ = texture;
    AddQuad(batchVerts_, batchIndices_, corners, c, flipX, flipY);
}

void SdlBackend::FlushBatch() {
    if (!batchIndices_.empty() && !(software_ && FillBatch()))
        SDL_RenderGeometry(renderer_, batchTexture_, batchVerts_.data(), int(batchVerts_.size()), batchIndices_.data(),
                           int(batchIndices_.size()));
    batchVerts_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

bool SdlBackend::FillBatch() {
    SDL_Rect clip;
    if (!DirectFrame(clip)) return false;
    return TriangleFill::DrawQuads(renderer_, SDL_GetWindowSurface(window_), clip, batchTexture_, batchVerts_.data(),
                                   int(batchVerts_.size() / 4));
}

SDL_Texture* SdlBackend::Uploaded(const TexturePtr& picture) {
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return nullptr;
    auto it = pictures_.find(picture->id());
    if (it == pictures_.end()) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture->width(),
                                           picture->height());
        if (!t) {
            Log::Warning("picture ", picture->name(), ": no texture: ", SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(t, nullptr, picture->pixels().data(), picture->width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        it = pictures_.emplace(picture->id(), Picture{picture, t, 0}).first;
    }
    it->second.lastFrame = drawnFrames_;
    return it->second.texture;
}

void SdlBackend::ReleaseUnseenPictures() {
    ++drawnFrames_;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.source.expired() || drawnFrames_ - it->second.lastFrame > SpriteArt::kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::DrawSprite(const Camera& cam, const DrawItem& item, float screenH) {
    const SpriteRenderer& s = *item.sprite;
    if (s.texture) {
        // A picture made at run time fills the sprite's box, stretched as art is.
        Vec2 box = s.size.x > 0 && s.size.y > 0 ? s.size : Vec2{1, 1};
        const Vec3 quad[4] = {{-box.x / 2, -box.y / 2, 0},
                              {box.x / 2, -box.y / 2, 0},
                              {box.x / 2, box.y / 2, 0},
                              {-box.x / 2, box.y / 2, 0}};
        SDL_FPoint at[4];
        for (int i = 0; i < 4; ++i) at[i] = ToWindow(cam, item.world.MultiplyPoint(quad[i]), screenH);
        if (SDL_Texture* t = Uploaded(s.texture)) Batch(t, at, ToSdl(s.color), s.flipX, s.flipY);
        return;
    }
    const ArtInfo& info = art_->Info(s.sprite);
    Vec2 size = s.size;
    if (size.x <= 0 || size.y <= 0) {
        float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
        size = info.exists ? Vec2{info.width / ppu, info.height / ppu} : Vec2{1, 1};
    }
    const Vec3 local[4] = {{-size.x / 2, -size.y / 2, 0},
                           {size.x / 2, -size.y / 2, 0},
                           {size.x / 2, size.y / 2, 0},
                           {-size.x / 2, size.y / 2, 0}};
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = ToWindow(cam, item.world.MultiplyPoint(local[i]), screenH);
    SDL_Color c = ToSdl(s.color);
    float ax = corners[1].x - corners[0].x, ay = corners[1].y - corners[0].y;  // the sprite's x axis on screen
    float bx = corners[3].x - corners[0].x, by = corners[3].y - corners[0].y;  // and its y axis
    float w = std::hypot(ax, ay), h = std::hypot(bx, by);
    if (!info.exists) {
        // The placeholder names its sprite, so a scene reads before its art exists.
        int pw = std::max(1, int(std::lround(w))), ph = std::max(1, int(std::lround(h)));
        std::uint32_t rgba = std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
        bool upright = std::fabs(ay) <= 1e-3f * w && std::fabs(bx) <= 1e-3f * h;
        if (!upright) {
            SpriteArt::Tinted shape = art_->Placeholder(pw, ph, 0xffffffffu);
            Batch(shape.texture, corners, c, false, false);
        } else {
            FlushBatch();
            SpriteArt::Tinted shape = art_->Placeholder(pw, ph, rgba);
            if (shape.texture) {
                SDL_Color m = shape.needsTint ? c : SDL_Color{255, 255, 255, 255};
                SDL_SetTextureColorMod(shape.texture, m.r, m.g, m.b);
                SDL_SetTextureAlphaMod(shape.texture, m.a);
                float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
                SDL_FRect dst{std::round(cx - float(pw) / 2), std::round(cy - float(ph) / 2), float(pw), float(ph)};
                FlushFill();
                SDL_RenderCopyF(renderer_, shape.texture, nullptr, &dst);
            }
        }
        std::string_view label = s.sprite.empty() ? std::string_view(s.gameObject().name()) : std::string_view(s.sprite);
        if (auto slash = label.rfind('/'); slash != std::string_view::npos) label = label.substr(slash + 1);
        float px = std::clamp(std::min(w, h) * 0.18f, 9.0f, 18.0f);
        if (w > 24 && h > 14) {
            FlushBatch();
            FlushFill();
            float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
            text_->Draw(label, "Engleski", px, TextAnchor::MiddleCenter, TextAlignment::Center, 1,
                        {0.1f, 0.1f, 0.12f, 0.85f * s.color.a}, cx, cy);
        }
        return;
    }
    if (w < 0.5f || h < 0.5f) return;
    // A sprite whose axes stay square on screen is a rectangle, turned and mirrored at
    // most: it is copied straight from art rasterised at the size it shows (turned by
    // the renderer). A skewed one (a parent scaled unevenly under a turn) needs the
    // two triangles of its authored picture.
    bool skewed = std::fabs(ax * bx + ay * by) > 1e-3f * w * h;
    if (skewed) {
        ArtTexture art = art_->Get(s.sprite);
        if (art.texture) Batch(art.texture, corners, c, s.flipX, s.flipY);
        return;
    }
    int rw = std::max(1, int(std::lround(w))), rh = std::max(1, int(std::lround(h)));
    // On screen y points down: the sprite's own up is mirrored when its axes turn the other way.
    bool mirrored = ax * by - ay * bx > 0;
    int flip = (s.flipX ? SDL_FLIP_HORIZONTAL : 0) | ((s.flipY != mirrored) ? SDL_FLIP_VERTICAL : 0);
    double angle = std::atan2(double(ay), double(ax)) * 180.0 / 3.14159265358979323846;
    if (std::fabs(std::fabs(angle) - 180) < 1e-3) {
        angle = 0;  // a half turn is a mirror both ways
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    }
    bool upright = std::fabs(angle) < 1e-3;
    if (software_ && !upright) {
        // The software renderer turns a copy by making a turned picture every draw;
        // two triangles of the raster cost less and look the same.
        SpriteArt::Drawing art = art_->Drawn(s.sprite, rw, rh);
        if (!art.texture) return;
        SDL_SetTextureBlendMode(art.texture, SDL_BLENDMODE_BLEND);
        Batch(art.texture, corners, c, s.flipX, s.flipY);
        return;
    }
    // The software renderer's mirrored copies are slow too: it gets the raster mirrored.
    int mirror = software_ ? ((flip & SDL_FLIP_HORIZONTAL) ? SpriteArt::kMirrorAcross : 0) |
                                 ((flip & SDL_FLIP_VERTICAL) ? SpriteArt::kMirrorUpsideDown : 0)
                           : 0;
    if (software_) flip = 0;
    SpriteArt::Drawing art = art_->Drawn(s.sprite, rw, rh, mirror);
    SDL_Texture* tex = art.texture;
    if (!tex) return;
    FlushBatch();
    float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
    SDL_FRect dst{std::round(cx - float(rw) / 2), std::round(cy - float(rh) / 2), float(rw), float(rh)};
    const SDL_BlendMode mode = art.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const bool ownSize = software_ && upright && flip == 0 && art.width == rw && art.height == rh;
    const SDL_Rect box{int(dst.x), int(dst.y), rw, rh};
    // Opaque art written over the whole camera (a room's backdrop) leaves nothing of
    // its background: the background is not drawn.
    const bool hidesFill = ownSize && mode == SDL_BLENDMODE_NONE && HidesFill(box);
    if (!hidesFill) FlushFill();
    // A dimming layer or a flat backdrop is one colour over the screen: blended by
    // table, it costs a fraction of the software renderer's per-pixel copy, with the
    // same pixels.
    if ((ownSize && art.uniform && BlendUniform(art.argb, c, box, mode == SDL_BLENDMODE_NONE)) ||
        (ownSize && CopyArt(tex, box.x, box.y, c, mode == SDL_BLENDMODE_NONE))) {
        if (hidesFill) fillPending_ = false;
        return;
    }
    FlushFill();
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_SetTextureBlendMode(tex, mode);
    if (upright && flip == 0) SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    else SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, nullptr, SDL_RendererFlip(flip));
}

bool SdlBackend::DirectFrame(SDL_Rect& clip) {
    SDL_Surface* frame = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    return frame && TriangleFill::FrameClip(renderer_, frame, clip);
}

bool SdlBackend::CopyArt(SDL_Texture* texture, int x, int y, SDL_Color tint, bool over) {
    SDL_Rect clip;
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (!DirectFrame(clip) || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    const SDL_Rect box{x, y, w, h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&box, &clip, &shown)) return true;
    // What is queued reaches the surface first, so the order on screen holds.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_RenderFlush(renderer_) != 0 || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    const bool copied = ArtCopy::Copy(SDL_GetWindowSurface(window_), clip, ArtCopy::Source{pixels, pitch, w, h}, x, y,
                                      tint, over ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_UnlockTexture(texture);
    return copied;
}

bool SdlBackend::BlendUniform(std::uint32_t argb, SDL_Color tint, const SDL_Rect& box, bool over) {
    SDL_Rect clip;
    if (!DirectFrame(clip)) return false;
    // What is queued reaches the surface first, so the order on screen holds.
    if (SDL_RenderFlush(renderer_) != 0) return false;
    if (!uniformFill_) uniformFill_ = std::make_unique<UniformFill>();
    return uniformFill_->Blend(SDL_GetWindowSurface(window_), clip, box, argb, tint,
                               over ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlBackend::Draw(Engine& engine) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    float screenH = float(engine.screenHeight());
    // The game draws in its box of the window; what lies beside it stays black.
    const SDL_Rect game{view_.x, view_.y, view_.w, view_.h};
    if (letterbox_) SDL_RenderSetViewport(renderer_, &game);
    const std::vector<CameraView>& views = list_.Collect(engine);
    art_->SetFrame(&views);
    // A first camera that clears the whole frame leaves nothing of the black below.
    bool covered = false;
    if (!views.empty() && views.front().camera->clearColor &&
        (!letterbox_ || view_ == PixelBox{0, 0, outW, outH})) {
        Rect pr = views.front().camera->pixelRect();
        covered = pr.x <= 0 && pr.y <= 0 && pr.x + pr.width >= float(outW) && pr.y + pr.height >= float(outH);
    }
    if (!covered) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    for (const CameraView& view : views) {
        const Camera& cam = *view.camera;
        Rect pr = cam.pixelRect();
        SDL_Rect vp{int(pr.x), int(screenH - pr.y - pr.height), int(pr.width), int(pr.height)};
        if (cam.clearColor) {
            // The background is opaque: written, not blended pixel by pixel. Drawing by
            // the CPU, it waits for the camera's first picture, which may cover it whole.
            const SDL_Color bg = ToSdl(cam.backgroundColor);
            fillBox_[0] = vp.x, fillBox_[1] = vp.y, fillBox_[2] = vp.w, fillBox_[3] = vp.h;
            fillColor_[0] = bg.r, fillColor_[1] = bg.g, fillColor_[2] = bg.b;
            fillPending_ = true;
            if (!software_) FlushFill();
        }
        SDL_RenderSetClipRect(renderer_, &vp);
        SDL_Rect cut = vp;  // the clip in force
        for (const DrawItem& item : view.items) {
            const SDL_Rect want =
                item.clipped ? ClipOnWindow(cam, item.clip, item.world.m[3][2], screenH, vp) : vp;
            // SDL takes an empty clip for none at all: what it would cut wholly is not drawn.
            if (want.w <= 0 || want.h <= 0) continue;
            if (!SDL_RectEquals(&want, &cut)) {
                // The background waiting for the camera's first picture covers the whole
                // camera: it is filled before a list's clip narrows what is drawn.
                FlushFill();
                FlushBatch();
                cut = want;
                SDL_RenderSetClipRect(renderer_, &cut);
            }
            switch (item.kind) {
                case DrawItem::Kind::Sprite: DrawSprite(cam, item, screenH); break;
                case DrawItem::Kind::Text: {
                    FlushBatch();
                    FlushFill();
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
                    // All of a system's particles go in one batch of its texture.
                    const ParticleSystem& ps = *item.particles;
                    SDL_Texture* tex = nullptr;
                    if (!ps.sprite.empty()) tex = art_->Get(ps.sprite).texture;
                    if (!tex) tex = art_->Dot();
                    for (const Particle& part : ps.particles()) {
                        float h = part.size / 2;
                        const Vec3 local[4] = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
                        SDL_FPoint corners[4];
                        for (int i = 0; i < 4; ++i) corners[i] = ToWindow(cam, part.position + local[i], screenH);
                        Batch(tex, corners, ToSdl(part.color), false, false);
                    }
                    break;
                }
            }
        }
        FlushBatch();
        FlushFill();
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    art_->SetFrame(nullptr);
    art_->EndFrame();
    ReleaseUnseenPictures();
}

void SdlBackend::Render(Engine& engine) {
    if (!renderer_) return;
    Draw(engine);
    SDL_RenderPresent(renderer_);
}

std::size_t SdlBackend::ArtTextureCount() const { return art_ ? art_->RasterCount() : 0; }
std::size_t SdlBackend::ArtBytes() const { return art_ ? art_->RasterBytes() : 0; }

bool SdlBackend::ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    if (!renderer_) return false;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The whole window, its bars as well.
    if (letterbox_) SDL_RenderSetViewport(renderer_, nullptr);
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
    // Photos land in the data folder: written whole under a fresh name, never through a link.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
    };
    if (!stbi_write_png_to_func(append, &png, w, h, 4, px.data(), w * 4) || !WriteFileAtomically(path, png)) {
        Log::Warning("screenshot: cannot write ", path);
        return false;
    }
    return true;
}

}  // namespace engine::sdl
