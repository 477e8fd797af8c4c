#pragma once
// The screen as game code reads it: its size in pixels, orientation and sleep setting.

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    // Pixels of the drawable area; 1080 x 1920 before a display exists.
    static int width();
    static int height();
    static float dpi();
    // Portrait or landscape follows the shape of the screen.
    static ScreenOrientation orientation();
    // Turns the screen to the orientation: a headless surface or the window swaps its sides when its shape
    // does not match. AutoRotation leaves it as it is.
    static void SetOrientation(ScreenOrientation orientation);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
