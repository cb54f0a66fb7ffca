#pragma once
// The desktop backend: a window (or SDL's offscreen driver with the software
// renderer, so the same frame gives the same pixels on every run), drawing of the
// engine's render state, mouse-as-touch input, keys and tilt, sound and microphone.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

#include "engine/Backend.hpp"
#include "engine/RenderList.hpp"
#include "engine/Texture2D.hpp"
#include "engine/backend/sdl/WindowFit.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FPoint;
struct SDL_Color;
struct SDL_Rect;
struct SDL_Vertex;
struct _SDL_Sensor;

namespace engine {
class Engine;
}

namespace engine::sdl {

class SpriteArt;
class TextDrawer;
class UniformFill;

struct SdlOptions {
    bool offscreen = false;  // no window on screen; fixed frame time
    // Offscreen without a window size: the phone's screen, drawn edge to edge.
    int width = 540;
    int height = 960;
    // The window's size; 0 opens it at the largest of the game's shape that fits the
    // display. The game keeps its shape in a window, with bars where the window is
    // wider or taller; offscreen, a size here draws the frame as such a window would.
    int windowWidth = 0;
    int windowHeight = 0;
    double offscreenFrameSeconds = 1.0 / 60.0;
};

class SdlBackend : public Backend {
public:
    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False (with the reason logged) when no window could be opened, e.g. no display.
    bool Open();
    const std::string& error() const { return error_; }

    void Attach(Engine& engine) override;
    bool PollEvents(Engine& engine) override;
    void Render(Engine& engine) override;
    double NextFrameSeconds() override;
    bool Screenshot(Engine& engine, const std::string& path) override;

    // The last drawn frame as RGBA bytes (width * height * 4).
    bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height);

    // The part of the window's drawing the game fills (pixels, from the top left).
    PixelBox view() const { return view_; }
    SDL_Window* window() const { return window_; }

    // Art textures held now, and their pixels in bytes (for the memory figures).
    std::size_t ArtTextureCount() const;
    std::size_t ArtBytes() const;

private:
    // The window's size, the place on the display it opens at and the box the game fills in it.
    SDL_Window* OpenWindow(std::uint32_t flags);
    PixelBox Placement(FrameSizes frame) const;
    void MakeRoomForFrame(SDL_Window* window);
    void UpdateView(Engine& engine);
    GamePoint ToGame(int x, int y) const;
    void Draw(Engine& engine);
    void DrawSprite(const Camera& cam, const DrawItem& item, float screenH);
    // Quads of one texture gathered into a single geometry call; any other kind of
    // draw flushes them first, so the order on screen stays the order of the list.
    void Batch(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color c, bool flipX, bool flipY);
    void FlushBatch();
    // The batch drawn by the CPU into the frame, giving the software renderer's own
    // pixels; false (nothing drawn) when it is not a batch it can draw.
    bool FillBatch();
    // Art at its own size copied by the CPU into the frame at (x, y), giving the software
    // renderer's own pixels, blended (or, `over`, written over); false (nothing drawn)
    // when it cannot.
    bool CopyArt(SDL_Texture* texture, int x, int y, SDL_Color tint, bool over);
    // A camera's background, drawn before whatever comes next in the frame, unless
    // that is opaque art written over all of it.
    void FlushFill();
    bool HidesFill(const SDL_Rect& box);
    // Whether the frame is the window's surface pixel for pixel, and the renderer's clip in it.
    bool DirectFrame(SDL_Rect& clip);
    // One colour blended (or, `over`, written) over a box of the frame, drawing by the
    // CPU only; false when it cannot.
    bool BlendUniform(std::uint32_t argb, SDL_Color tint, const SDL_Rect& box, bool over);
    // The texture of a picture made at run time, uploaded once and let go when the
    // picture is gone or has not been drawn for a while.
    SDL_Texture* Uploaded(const TexturePtr& picture);
    void ReleaseUnseenPictures();
    struct Picture {
        std::weak_ptr<const Texture2D> source;
        SDL_Texture* texture = nullptr;
        std::int64_t lastFrame = 0;
    };
    std::unordered_map<std::uint64_t, Picture> pictures_;
    std::int64_t drawnFrames_ = 0;
    SdlOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;  // drawing by the CPU (offscreen, or no graphics card)
    bool letterbox_ = false;  // the game keeps its shape in the window, with bars
    PixelBox view_;
    PixelBox usable_;     // the display's area for windows (points)
    PixelBox openedAt_;   // where and how large the window first opened
    bool framePending_ = false;  // the window manager's frame not known yet
    int framesWithoutFrame_ = 0;
    bool pressOnGame_ = false;  // the held mouse button went down on the game, not on a bar
    std::unique_ptr<SpriteArt> art_;
    std::unique_ptr<TextDrawer> text_;
    RenderList list_;
    std::unique_ptr<UniformFill> uniformFill_;
    // The background waiting: its box (x, y, width, height) and colour (r, g, b).
    int fillBox_[4] = {0, 0, 0, 0};
    std::uint8_t fillColor_[3] = {0, 0, 0};
    bool fillPending_ = false;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVerts_;
    std::vector<int> batchIndices_;
    std::string error_;
    bool videoInit_ = false;
    unsigned long long lastTicks_ = 0;
    int backgroundRequestsSeen_ = 0;
    bool tiltLeft_ = false, tiltRight_ = false;
    _SDL_Sensor* accelerometer_ = nullptr;  // a real one, where the machine has it
    bool sensorInit_ = false;
};

}  // namespace engine::sdl
