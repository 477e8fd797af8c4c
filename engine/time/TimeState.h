#pragma once
// Internal: the values behind Time, written by the main loop.

namespace engine {
class Clock;
}

namespace engine::detail {

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double frameStartReal = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.25f;
    int frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = 60;
    const Clock* clock = nullptr;
    double clockStart = 0.0;
};

TimeState& Times();

}  // namespace engine::detail
