/*
 * Wraps a set of plain callbacks as an engine module. Registration stores a factory holding the
 * spec, and each engine's module works on its own copy, adding the hook in Start and removing it
 * in Stop.
 */
#include "engine/runtime/LoopHookModule.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"

namespace engine {
namespace {

class LoopHookModule final : public EngineModule {
public:
    explicit LoopHookModule(LoopHookSpec spec) : spec_(std::move(spec)) {}

    std::string_view name() const override { return spec_.name; }
    int order() const override { return spec_.order; }

    bool Start(Engine& engine) override {
        loop_ = &engine.loop();
        // Runs before the hook is added, so the hook can rely on what onStart set up.
        if (spec_.onStart) spec_.onStart();
        hook_ = loop_->AddHook(spec_.phase, spec_.hook, spec_.hookOrder);
        return true;
    }

    void Stop() override {
        // Null before Start and after Stop, so onStop runs at most once per start.
        if (!loop_) return;
        loop_->RemoveHook(hook_);
        loop_ = nullptr;
        if (spec_.onStop) spec_.onStop();
    }

private:
    LoopHookSpec spec_;
    MainLoop* loop_ = nullptr;
    int hook_ = 0;
};

}  // namespace

bool RegisterLoopHookModule(LoopHookSpec spec) {
    return RegisterEngineModule([spec] { return std::make_unique<LoopHookModule>(spec); });
}

}  // namespace engine
