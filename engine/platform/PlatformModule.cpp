// Wires the application services to the running engine: headless runs launch nothing, the --lang option
// stands in for the system language, and Application::Quit ends the loop after the current frame.

#include "engine/platform/Application.h"
#include "engine/platform/Vibration.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"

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
        hook_ = loop_->AddHook(LoopPhase::Cleanup, [&engine] {
            if (Application::quitRequested()) engine.RequestQuit();
        }, 100);
        return true;
    }

    void Stop() override {
        if (loop_) loop_->RemoveHook(hook_);
        loop_ = nullptr;
        Vibration::Close();
        Application::ClearQuitRequest();
    }

private:
    MainLoop* loop_ = nullptr;
    int hook_ = 0;
};

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<PlatformModule>(); });

}  // namespace
}  // namespace engine
