#pragma once
// One short vibration of the device. On the desktop: logged, and a rumble on the first haptic device
// when there is one (never in headless runs).

namespace engine {

class Vibration {
public:
    static constexpr float kStrength = 0.75f;
    static constexpr unsigned kMilliseconds = 250;

    static void Vibrate();
    // Releases the haptic device; Vibrate opens it again when needed.
    static void Close();
};

}  // namespace engine
