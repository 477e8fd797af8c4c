// Steps the 2D physics once per fixed step, after the scene's FixedUpdate and before routines waiting for
// the fixed step, so trigger callbacks of a step are heard before those routines resume.

#include "engine/physics2d/Physics2D.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class Physics2DModule final : public EngineModule {
public:
    std::string_view name() const override { return "physics2d"; }
    int order() const override { return 40; }

    bool Start(Engine& engine) override {
        loop_ = &engine.loop();
        hook_ = loop_->AddHook(LoopPhase::FixedUpdate, [] {
            if (Physics2D::autoSimulation()) Physics2D::Simulate(Time::fixedDeltaTime());
        }, 100);
        return true;
    }

    void Stop() override {
        if (loop_) loop_->RemoveHook(hook_);
        loop_ = nullptr;
        Physics2D::Reset();
    }

private:
    MainLoop* loop_ = nullptr;
    int hook_ = 0;
};

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<Physics2DModule>(); });

}  // namespace
}  // namespace engine
