/*
 * Hooks one display and its renderer into the engine loop. Start opens a window, or a headless
 * surface when no window is wanted or available, and adds two hooks: one decides whether the
 * picture is out of date, the other takes the configured screenshot and presents. DrawFrame does
 * the drawing, called by Render or through the display's draw handler when something needs the
 * picture. Stop undoes this, and the destructor runs it too.
 */
#include "engine/render/DisplayModule.h"

#include "engine/base/Log.h"
#include "engine/render/DebugGui.h"
#include "engine/render/Display.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<DisplayModule>(); });

}  // namespace

DisplayModule::DisplayModule() = default;
DisplayModule::~DisplayModule() { Stop(); }

bool DisplayModule::Start(Engine& engine) {
    engine_ = &engine;
    const auto& options = engine.options();
    drawOnRead_ = options.headless && options.drawOnRead;
    DisplayOptions display;
    display.width = options.width;
    display.height = options.height;
    if (!options.headless) {
        // The window shows the reference screen at half size; the UI scales to it.
        display.width = std::max(1, options.width / 2);
        display.height = std::max(1, options.height / 2);
        display_ = Display::Create(display);
        if (!display_) {
            LogWarning("Display: no window on this machine, running headless");
            display.width = options.width;
            display.height = options.height;
        }
    }
    if (!display_) {
        display.headless = true;
        display_ = Display::Create(display);
    }
    if (!display_) return false;
    renderer_ = std::make_unique<Renderer>(*display_);
    display_->SetDrawHandler([this] { DrawFrame(); });
    hooks_[0] = engine.loop().AddHook(LoopPhase::Render, [this] { Render(); });
    // After the scene's end-of-frame routines, which may read the picture.
    hooks_[1] = engine.loop().AddHook(LoopPhase::EndOfFrame, [this] { EndOfFrame(); }, 1000);
    return true;
}

void DisplayModule::Stop() {
    // A second call returns here because display_ is null by then, so an explicit Stop followed by
    // the destructor's is fine.
    if (!display_) return;
    if (engine_ && !engine_->options().screenshot.empty() && !screenshotSaved_)
        SaveScreenshot(engine_->options().screenshot);
    if (engine_) {
        engine_->loop().RemoveHook(hooks_[0]);
        engine_->loop().RemoveHook(hooks_[1]);
    }
    display_->SetDrawHandler({});
    // The renderer was built on a reference to the display, so it goes first.
    renderer_.reset();
    display_.reset();
    engine_ = nullptr;
}

void DisplayModule::DrawFrame() {
    if (!renderer_) return;
    renderer_->BeginFrame();
    Drawable::DrawFrame(*renderer_);
    DebugGui::Draw(*renderer_);
    renderer_->EndFrame();
    // Changes made while drawing (meshes rebuilt on demand) are part of this picture.
    drawnChange_ = Scene::changeCount();
    drewThisFrame_ = true;
    display_->SetFrameDrawn(true);
    ++framesDrawn_;
}

void DisplayModule::Render() {
    const bool redraw = display_->TakeRedrawRequest();
    if (!redraw && !DebugGui::Changed() && Scene::changeCount() == drawnChange_) return;
    // Marking stale leaves drawnChange_ as it was, so after a scene change later frames keep
    // coming here until a read has the handler call DrawFrame.
    if (drawOnRead_)
        display_->MarkStale();
    else
        DrawFrame();
}

void DisplayModule::EndOfFrame() {
    // With frames set to 10 this first holds when framesRun() is 9. The save comes before Present
    // and before the drawn flag is cleared, while the back buffer still counts as this frame's.
    if (engine_ && !engine_->options().screenshot.empty() && engine_->options().frames > 0 &&
        engine_->framesRun() + 1 >= engine_->options().frames && !screenshotSaved_)
        SaveScreenshot(engine_->options().screenshot);
    if (drewThisFrame_) display_->Present();
    drewThisFrame_ = false;
    display_->SetFrameDrawn(false);
    DebugGui::EndFrame();
}

bool DisplayModule::SaveScreenshot(const std::filesystem::path& file) {
    if (!display_) return false;
    display_->EnsureFrameDrawn();
    bool ok = display_->SavePng(file.string());
    if (ok && engine_ && file == engine_->options().screenshot) screenshotSaved_ = true;
    return ok;
}

}  // namespace engine
