#pragma once
// The engine module that reads SDL's events each frame: window life (close, minimise, focus) goes to the
// engine, window size and exposure to the display, the rest to Input; the event system then turns the
// frame's pointers into UI events before the scene's Update.

#include <memory>

#include "engine/runtime/EngineModule.h"

namespace engine {

class EventSystem;

class InputModule : public EngineModule {
public:
    InputModule();
    ~InputModule() override;

    std::string_view name() const override { return "input"; }
    int order() const override { return 20; }
    bool Start(Engine& engine) override;
    void Stop() override;

    EventSystem* eventSystem() const { return eventSystem_.get(); }

private:
    void PollEvents();

    Engine* engine_ = nullptr;
    std::unique_ptr<EventSystem> eventSystem_;
    int hooks_[2] = {0, 0};
};

}  // namespace engine
