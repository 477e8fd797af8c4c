// Polls the shared HTTP client once a frame, before the scene's updates, so completions and the routines
// waiting on them see replies in the same frame. Requests still running at shutdown are dropped.

#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"

namespace engine {
namespace {

class NetModule final : public EngineModule {
public:
    std::string_view name() const override { return "net"; }
    int order() const override { return 30; }

    bool Start(Engine& engine) override {
        loop_ = &engine.loop();
        hook_ = loop_->AddHook(LoopPhase::FrameStart, [] { HttpClient::Shared().Poll(); }, -50);
        return true;
    }

    void Stop() override {
        if (loop_) loop_->RemoveHook(hook_);
        loop_ = nullptr;
        HttpClient::Shared().CancelAll();
    }

private:
    MainLoop* loop_ = nullptr;
    int hook_ = 0;
};

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<NetModule>(); });

}  // namespace
}  // namespace engine
