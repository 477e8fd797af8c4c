/*
 * Owns the SDL video subsystem and either a window with a renderer or, headless, a surface with a
 * software renderer. Create allows one live display at a time, and the destructor releases
 * everything in reverse order. Size changes, exposure and lost devices raise a redraw request that
 * TakeRedrawRequest hands out once. Pixel reads first draw a stale frame. Screen points have their
 * origin at the bottom-left while SDL's is at the top-left, so the conversions and ReadPixels flip
 * y.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Not owned here: the caller holds the unique_ptr, and the destructor clears this.
Display* liveDisplay = nullptr;
// Goes up whenever textures made for a renderer become invalid, so a holder can compare a saved
// value to see that its textures are gone. Compare for inequality: one resize may raise it twice.
std::uint64_t generation = 1;

// Without a GPU device an accelerated renderer is Mesa's software OpenGL, which takes ~100 ms to start and
// draws no faster than SDL's software renderer presenting through the window system's shared memory.
bool HasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    // With an error code, a missing directory yields an empty range instead of an exception, and
    // the answer is false.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    return true;
#endif
}

}  // namespace

Display* Display::current() { return liveDisplay; }
std::uint64_t Display::rendererGeneration() { return generation; }

std::unique_ptr<Display> Display::Create(const DisplayOptions& options) {
    if (liveDisplay) {
        LogError("Display: a display already exists");
        return nullptr;
    }
    if (options.width < 1 || options.height < 1) {
        LogError(Concat("Display: size ", options.width, " x ", options.height, " is not valid"));
        return nullptr;
    }
    // SDL picks its driver when video starts, so the hint is useful only before that.
    if (options.headless && !SDL_WasInit(SDL_INIT_VIDEO)) {
        // Not the EGL "offscreen" driver: it costs a GPU context nobody draws with.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(Concat("Display: SDL video failed: ", SDL_GetError()));
        return nullptr;
    }
    // From here on, leaving early destroys the display, whose destructor undoes the video start
    // above and frees whatever was already created.
    std::unique_ptr<Display> display(new Display());
    display->headless_ = options.headless;
    if (options.headless) {
        if (!display->CreateHeadlessTarget(options.width, options.height)) return nullptr;
    } else {
        // Asks for linear filtering. SDL reads this hint when a texture is created, so it is set
        // before there are any.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // On a high-density screen the renderer's output can have more pixels than the window's
        // nominal size, which is why RefreshSize asks the renderer.
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
        display->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.width, options.height, flags);
        if (!display->window_) {
            LogError(Concat("Display: no window: ", SDL_GetError()));
            return nullptr;
        }
        if (HasGpuDevice()) {
            Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            display->renderer_ = SDL_CreateRenderer(display->window_, -1, rendererFlags);
            display->accelerated_ = display->renderer_ != nullptr;
            if (!display->renderer_)
                LogWarning(Concat("Display: no accelerated renderer (", SDL_GetError(), "), drawing in software"));
        } else {
            Log("Display: no GPU device, drawing in software");
            // Keeps SDL from presenting the window's surface through an accelerated renderer; it
            // has to be set before the software renderer is created.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        // Serves both cases: no GPU device, and a GPU device whose renderer could not be created.
        if (!display->renderer_) display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!display->renderer_) {
            LogError(Concat("Display: no renderer: ", SDL_GetError()));
            return nullptr;
        }
        ++generation;
        SDL_SetRenderDrawBlendMode(display->renderer_, SDL_BLENDMODE_BLEND);
        display->RefreshSize();
    }
    // Registered only after full success, so a failed Create leaves the way open for another try.
    liveDisplay = display.get();
    return display;
}

Display::~Display() {
    // The renderer draws into the window, so it goes first.
    DestroyRenderer();
    if (window_) SDL_DestroyWindow(window_);
    // A display that failed during Create was never registered and must not clear the pointer.
    if (liveDisplay == this) liveDisplay = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Builds the new surface and renderer before dropping the old ones, so a failure leaves the
// present target working.
bool Display::CreateHeadlessTarget(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        LogError(Concat("Display: no ", width, " x ", height, " surface: ", SDL_GetError()));
        return false;
    }
    // The renderer draws straight into the surface and does not own it, so the surface must
    // outlive it.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        LogError(Concat("Display: no software renderer: ", SDL_GetError()));
        SDL_FreeSurface(surface);
        return false;
    }
    DestroyRenderer();
    surface_ = surface;
    renderer_ = renderer;
    ++generation;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    width_ = width;
    height_ = height;
    redraw_ = true;
    return true;
}

void Display::DestroyRenderer() {
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);  // frees every texture made for it
        renderer_ = nullptr;
        ++generation;
    }
    // Freed after the renderer that draws into it.
    if (surface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

void Display::RefreshSize() {
    int w = 0, h = 0;
    // The scene is marked changed only when the pixel size really differs, while the redraw below
    // is requested either way.
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && (w != width_ || h != height_)) {
        width_ = w;
        height_ = h;
        Scene::MarkChanged();
    }
    redraw_ = true;
}

void Display::Resize(int width, int height) {
    if (width < 1 || height < 1) {
        LogError(Concat("Display: cannot resize to ", width, " x ", height));
        return;
    }
    if (headless_) {
        // Keeps the target and its picture when nothing would change.
        if (width == width_ && height == height_) return;
        if (CreateHeadlessTarget(width, height)) Scene::MarkChanged();
        return;
    }
    SDL_SetWindowSize(window_, width, height);
    // A turn keeps the window on its display: left where it was, a portrait window would run off the bottom.
    const int screen = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(screen), SDL_WINDOWPOS_CENTERED_DISPLAY(screen));
    // Takes the new size at once instead of waiting for the window event.
    RefreshSize();
}

bool Display::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        // After a targets reset the textures survive and only target contents are lost, so the
        // generation stays.
        if (event.type == SDL_RENDER_DEVICE_RESET) ++generation;  // every GPU copy is lost
        redraw_ = true;
        return true;
    }
    // Events of other windows are left to other handlers, and so is each window event when
    // headless.
    if (event.type != SDL_WINDOWEVENT || !window_ || event.window.windowID != SDL_GetWindowID(window_)) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            RefreshSize();
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            redraw_ = true;
            return true;
        default:
            return false;
    }
}

// Reading the request clears it, so one request leads to one redraw.
bool Display::TakeRedrawRequest() {
    bool redraw = redraw_;
    redraw_ = false;
    return redraw;
}

Vector2 Display::WindowToScreen(float x, float y) const {
    float scaleX = 1.0f, scaleY = 1.0f;
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0) {
            scaleX = float(width_) / float(ww);
            scaleY = float(height_) / float(wh);
        }
    }
    // Window points are scaled to output pixels and flipped: with an 800 x 600 window and 1600 x
    // 1200 output, (100, 50) becomes (200, 1100).
    return {x * scaleX, float(height_) - y * scaleY};
}

// Touches come normalised from 0 to 1, so the window size plays no part: (0.25, 0.25) on 1600 x
// 1200 is (400, 900).
Vector2 Display::TouchToScreen(float x, float y) const { return {x * float(width_), (1.0f - y) * float(height_)}; }

void Display::EnsureFrameDrawn() {
    // Headless, the surface keeps the last picture; a window's back buffer is undefined after a present.
    if (frameDrawn_ || (headless_ && !redraw_ && !stale_)) return;
    // Reached when this frame is not drawn yet and the last picture cannot be reused.
    if (drawNow_) drawNow_();
}

void Display::DrawIfStale() {
    if (stale_ && !frameDrawn_ && drawNow_) drawNow_();
}

void Display::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

// Returns w x h pixels with the bottom row first. Parts outside the screen stay transparent black:
// for x = -2 and w = 10, the two left columns are not filled.
std::vector<Color32> Display::ReadPixels(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return {};
    DrawIfStale();
    std::vector<Color32> out(static_cast<std::size_t>(w) * h, Color32{0, 0, 0, 0});
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    // Nothing overlaps the screen, or there is no renderer to read from.
    if (!renderer_ || x1 <= x0 || y1 <= y0) return out;
    int cw = x1 - x0, ch = y1 - y0;
    std::vector<Color32> block(static_cast<std::size_t>(cw) * ch);
    // SDL counts from the top: on a height of 100, y = 10 and h = 20 give y1 = 30, so the block
    // starts at SDL row 70.
    SDL_Rect rect{x0, height_ - y1, cw, ch};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, block.data(), cw * 4) != 0) {
        LogError(Concat("Display: cannot read pixels: ", SDL_GetError()));
        return out;
    }
    for (int row = 0; row < ch; ++row) {
        // SDL's first row is the top of the block.
        const Color32* src = &block[static_cast<std::size_t>(ch - 1 - row) * cw];
        // The offsets y0 - y and x0 - x skip the clipped margin, so each row lands where the
        // caller asked for it.
        std::copy(src, src + cw, out.begin() + static_cast<std::size_t>(y0 - y + row) * w + (x0 - x));
    }
    return out;
}

bool Display::SavePng(const std::string& path) {
    if (!renderer_) return false;
    DrawIfStale();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // A null rectangle reads the whole target; the rows stay top first, as PNG stores them.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // Frames are drawn opaque; keep the PNG opaque whatever the clear colour was.
        for (int row = 0; row < height_; ++row) {
            // Rows are stepped by pitch, which may be larger than width * 4. In RGBA32 the alpha
            // is the fourth byte on any byte order.
            auto* p = static_cast<std::uint8_t*>(shot->pixels) + row * shot->pitch;
            for (int i = 0; i < width_; ++i) p[i * 4 + 3] = 255;
        }
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) LogError(Concat("Display: cannot save ", path, ": ", SDL_GetError()));
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
