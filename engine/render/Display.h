#pragma once
// The place frames are drawn to: a desktop window with an accelerated renderer (SDL's software renderer on a
// machine without a GPU device), or, headless, an offscreen surface drawn by SDL's software renderer (SDL's
// "dummy" video driver; no window, no GPU).
// Screen coordinates are pixels with the origin at the bottom-left, y up. One display exists at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace engine {

struct DisplayOptions {
    bool headless = false;
    // Headless: the surface in pixels. Desktop: the window's size in window points.
    int width = 1080;
    int height = 1920;
    std::string title = "Brambly";
    bool resizable = true;
    bool vsync = false;
};

class Display {
public:
    // Null, with the reason logged, when SDL cannot give a window or surface.
    static std::unique_ptr<Display> Create(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The live display, or null.
    static Display* current();
    // Changes whenever a renderer is created or destroyed; GPU copies made for another generation are stale.
    static std::uint64_t rendererGeneration();

    bool headless() const { return headless_; }
    // The drawable size in pixels (the screen size).
    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return {float(width_), float(height_)}; }
    bool accelerated() const { return accelerated_; }

    // Headless: a new surface of that many pixels (GPU copies are re-made on the next draw).
    // Desktop: asks for that window size in window points.
    void Resize(int width, int height);
    // Window events: size changes and exposure. True when the picture must be drawn again.
    bool HandleEvent(const SDL_Event& event);
    // Set by resizes and exposure, cleared by TakeRedrawRequest().
    bool TakeRedrawRequest();

    // A window position (SDL points, origin top-left) as a screen position in pixels (origin bottom-left).
    Vector2 WindowToScreen(float x, float y) const;
    // Normalised touch coordinates (SDL: 0..1 from the top-left) as a screen position in pixels.
    Vector2 TouchToScreen(float x, float y) const;

    // Capture needs the picture of this frame in the back buffer; frames that changed nothing are not drawn,
    // so the frame loop installs a handler that draws the frame now when it was skipped.
    void SetDrawHandler(std::function<void()> drawNow) { drawNow_ = std::move(drawNow); }
    void EnsureFrameDrawn();
    // Set by the frame loop: whether the back buffer holds this frame's picture.
    void SetFrameDrawn(bool drawn) {
        frameDrawn_ = drawn;
        if (drawn) stale_ = false;
    }
    // Set by a loop that leaves drawing to the reads: the picture no longer shows the scene.
    void MarkStale() { stale_ = true; }
    bool frameDrawn() const { return frameDrawn_; }

    void Present();
    // The pixels of a screen rectangle (origin bottom-left), bottom row first; outside the screen reads clear.
    // Both draw a frame first that was left to its reads.
    std::vector<Color32> ReadPixels(int x, int y, int w, int h);
    bool SavePng(const std::string& path);

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    Display() = default;
    bool CreateHeadlessTarget(int width, int height);
    void DestroyRenderer();
    void RefreshSize();
    void DrawIfStale();

    bool headless_ = false;
    bool accelerated_ = false;
    bool redraw_ = true;
    bool frameDrawn_ = false;
    bool stale_ = false;
    std::function<void()> drawNow_;
    int width_ = 0;
    int height_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
