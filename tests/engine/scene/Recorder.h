/*
 * Gives tests a component that can be watched and steered: each lifecycle call is logged first,
 * then an optional hook runs test code from inside Update or OnDestroy.
 */
#pragma once
// A component that writes every lifecycle call it gets into a shared log ("a.Awake", "b.Update").

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine::testing {

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)

public:
    static std::vector<std::string>& log() {
        // One list shared by all instances for the whole program, so a test has to clear it before
        // relying on its contents.
        static std::vector<std::string> entries;
        return entries;
    }
    std::string tagName;
    int value = 0;
    Ref<GameObject> target;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onDestroy;

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override {
        Write("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override {
        Write("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }

private:
    void Write(const char* what) {
        // An empty tagName falls back to name(): a Recorder on object "d" writes "d.Awake" until a
        // tag is set.
        if (!silent) log().push_back((tagName.empty() ? name() : tagName) + "." + what);
    }

public:
    // Stops the logging only; the hooks still run.
    bool silent = false;
};

}  // namespace engine::testing
