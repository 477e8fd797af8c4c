#pragma once
// The running engine: clock, loop, scene, preferences, content root and the registered modules.
// The app's main and the test harness both run through it, so tests exercise the app's wiring.

#include <memory>
#include <vector>

#include "engine/runtime/EngineModule.h"
#include "engine/runtime/EngineOptions.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/MainLoop.h"

namespace engine {

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // Opens the preferences, points the resources at the content folder and starts every module.
    bool Start();
    // One frame; on the virtual clock the clock first advances one frame (1 / 60 s).
    void RunFrame();
    // Frames until quit (or until options.frames ran), paced to Time::targetFrameRate() on real time.
    void Run();
    // Quits after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Pause/resume as the phone reports it; components hear OnApplicationPause.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool paused() const { return paused_; }

    const EngineOptions& options() const { return options_; }
    Scene& scene() { return *scene_; }
    MainLoop& loop() { return *loop_; }
    const Clock& clock() const { return *clock_; }
    // Null on real time.
    VirtualClock* virtualClock() { return virtual_; }
    // Frames run since Start.
    int framesRun() const { return framesRun_; }

    // The module of a type, when it is linked and started.
    template <typename M>
    M* GetModule() const {
        for (const auto& m : modules_)
            if (auto* found = dynamic_cast<M*>(m.get())) return found;
        return nullptr;
    }

private:
    void StopModules();

    EngineOptions options_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtual_ = nullptr;
    std::unique_ptr<MainLoop> loop_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    Engine* previous_ = nullptr;
    bool started_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool firstFrame_ = true;
    int framesRun_ = 0;
};

}  // namespace engine
