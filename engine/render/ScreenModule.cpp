// Carries out the screen's orientation requests at the start of each frame, before the frame's window
// events are read (so the resize is seen in the same frame).

#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

class ScreenModule : public EngineModule {
public:
    std::string_view name() const override { return "screen"; }
    int order() const override { return 11; }

    bool Start(Engine& engine) override {
        engine_ = &engine;
        // A request left by an earlier engine (a test's) is not this one's.
        Screen::ResetOrientation();
        hook_ = engine.loop().AddHook(
            LoopPhase::Input, [] { Screen::ApplyPendingOrientation(); }, -200);
        return true;
    }

    void Stop() override {
        if (!engine_) return;
        engine_->loop().RemoveHook(hook_);
        engine_ = nullptr;
    }

private:
    Engine* engine_ = nullptr;
    int hook_ = 0;
};

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<ScreenModule>(); });

}  // namespace
}  // namespace engine
