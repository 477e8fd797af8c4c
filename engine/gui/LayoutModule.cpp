// The layout pass of each frame: after the root canvases took the screen's size, before drawing.

#include "engine/gui/LayoutRebuilder.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

class LayoutModule : public EngineModule {
public:
    std::string_view name() const override { return "layout"; }
    int order() const override { return 31; }

    bool Start(Engine& engine) override {
        engine_ = &engine;
        hook_ = engine.loop().AddHook(
            LoopPhase::PreRender, [] { LayoutRebuilder::UpdateLayouts(); }, -90);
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

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<LayoutModule>(); });

}  // namespace
}  // namespace engine
