#pragma once
// The engine module that owns the display and draws frames. A frame is drawn only when something visible
// changed since the last drawn one (the scene's change counter, a resized or exposed window, a capture that
// needs the picture); otherwise the last picture stays on screen and the frame costs next to nothing.
// Headless runs can leave even changed frames undrawn until their picture is read (a screenshot, a pixel
// read), which is most of a scene test's time under the sanitizers.
// Order in the loop: Render draws, EndOfFrame routines may read the picture (captures), then it is presented.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/runtime/EngineModule.h"

namespace engine {

class Display;
class Renderer;

class DisplayModule : public EngineModule {
public:
    DisplayModule();
    ~DisplayModule() override;

    std::string_view name() const override { return "display"; }
    int order() const override { return 10; }
    bool Start(Engine& engine) override;
    void Stop() override;

    Display* display() const { return display_.get(); }
    Renderer* renderer() const { return renderer_.get(); }
    // Frames actually drawn since start (a still screen does not add to it).
    int framesDrawn() const { return framesDrawn_; }
    // Draws the frame now (captures, screenshots).
    void DrawFrame();
    // Draws the current frame if it was skipped and writes it as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    void Render();
    void EndOfFrame();

    Engine* engine_ = nullptr;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Renderer> renderer_;
    std::uint64_t drawnChange_ = ~0ull;
    bool drewThisFrame_ = false;
    bool screenshotSaved_ = false;
    bool drawOnRead_ = false;
    int framesDrawn_ = 0;
    int hooks_[2] = {0, 0};
};

}  // namespace engine
