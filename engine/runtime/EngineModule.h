#pragma once
// A part of the engine that starts with it (display, input, audio, network…). Each module registers
// itself from its own library, so the runtime needs no list of them; linking a library brings its module.

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Engine;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual std::string_view name() const = 0;
    // Lower orders start first and stop last.
    virtual int order() const = 0;
    // Adds hooks to the loop; false stops the engine from starting (the reason logged).
    virtual bool Start(Engine& engine) = 0;
    virtual void Stop() {}
    // The app was paused (true) or resumed; focus changes.
    virtual void OnPause(bool paused) {}
};

using EngineModuleFactory = std::function<std::unique_ptr<EngineModule>()>;

// Called from a static initialiser in the module's library.
bool RegisterEngineModule(EngineModuleFactory factory);

}  // namespace engine
