#pragma once
// Frame timing as game code reads it. Values are set by the main loop at the start of each frame and of
// each fixed step; inside a fixed step deltaTime() reports the fixed step length, as game timers expect.

namespace engine {

class MainLoop;

class Time {
public:
    // Scaled seconds of the current frame (the fixed step length inside FixedUpdate).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Negative scales are refused (logged) and leave the scale unchanged.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    // Non-positive steps are refused (logged).
    static void SetFixedDeltaTime(float seconds);
    // Longest frame the loop accounts for; a longer stall is capped, never replayed.
    static float maximumDeltaTime();
    // Number of the current frame, 1 for the first.
    static int frameCount();
    // Scaled seconds since start at the beginning of this frame (fixed time inside FixedUpdate).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static bool inFixedTimeStep();
    // Seconds of the clock source since start, read now (not at frame start).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Target frames per second of the desktop loop.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

private:
    friend class MainLoop;
};

}  // namespace engine
