// Wires the application services to the running engine: headless runs launch nothing, the --lang option
// stands in for the system language, Application::Quit pauses the app and ends the loop after the current frame, and the
// stand-ins for the ads SDK and the purchase bridge answer once a frame.

#include "engine/platform/AdsSdk.h"
#include "engine/platform/Application.h"
#include "engine/platform/PurchaseBridge.h"
#include "engine/platform/StandInOverlay.h"
#include "engine/platform/StandInScheduler.h"
#include "engine/platform/Vibration.h"
#include "engine/platform/WallClock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class PlatformModule final : public EngineModule {
public:
    std::string_view name() const override { return "platform"; }
    int order() const override { return 10; }

    bool Start(Engine& engine) override {
        Application::SetHeadless(engine.options().headless);
        if (!engine.options().language.empty()) Application::SetLanguageOverride(engine.options().language);
        Application::ClearQuitRequest();
        loop_ = &engine.loop();
        // The stand-ins keep what the command line set (--ads); the previous engine's Stop cleared the rest.
        hook_ = loop_->AddHook(LoopPhase::Cleanup, [&engine] {
            // As the window close and the phone do: everyone hears the pause (and saves) before the loop ends.
            if (Application::quitRequested()) {
                engine.SetPaused(true);
                engine.RequestQuit();
            }
        }, 100);
        // The stand-ins answer before the scene's updates, so a frame sees answers to the last one's calls.
        bool virtualTime = engine.virtualClock() != nullptr;
        tickHook_ = loop_->AddHook(LoopPhase::FrameStart, [virtualTime] {
            // A device clock a test has set moves with the virtual frames, as a phone's clock moves on.
            if (virtualTime && WallClock::isFrozen()) WallClock::Advance(std::chrono::duration<double>(Time::unscaledDeltaTime()));
            StandInScheduler::Tick();
            AdsSdk::Tick(Time::unscaledDeltaTime());
        }, 50);
        // After the scene's LateUpdate, so the overlay shows what this frame's code asked for.
        overlayHook_ = loop_->AddHook(LoopPhase::LateUpdate, [] { StandInOverlay::Refresh(); }, 100);
        return true;
    }

    void Stop() override {
        if (loop_) loop_->RemoveHook(overlayHook_);
        if (loop_) {
            loop_->RemoveHook(hook_);
            loop_->RemoveHook(tickHook_);
        }
        loop_ = nullptr;
        AdsSdk::Reset();
        PurchaseBridge::Reset();
        StandInScheduler::Reset();
        Vibration::Close();
        Application::ClearQuitRequest();
    }

private:
    MainLoop* loop_ = nullptr;
    int hook_ = 0;
    int tickHook_ = 0;
    int overlayHook_ = 0;
};

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<PlatformModule>(); });

}  // namespace
}  // namespace engine
