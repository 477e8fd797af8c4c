#pragma once
// The screen as game code reads it: its size in pixels, orientation and sleep setting.
//
// Orientation works as on a phone: SetOrientation asks for a turn, which happens at the start of the next
// frame, not at once: orientation() reads the request at once, the size follows a frame later (callers wait
// a frame, or poll the size or orientationPending()). Turning between portrait and
// landscape swaps the screen's sides: the desktop window takes the other shape (its own size kept, so it
// remembers what the user made of it; about 540 x 960 and 960 x 540 by default) and a headless surface is
// made anew in the other shape. The canvases and every anchored rectangle follow in that frame. Which way
// landscape (or portrait) is turned is remembered from the request. AutoRotation leaves the shape as it is.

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
    // A pending request (other than AutoRotation); else portrait or landscape by the shape of the screen, turned
    // to the side of the last request carried out.
    static ScreenOrientation orientation();
    // Asks for a turn (carried out at the start of the next frame; the last request of a frame wins).
    static void SetOrientation(ScreenOrientation orientation);
    // What was last asked for, carried out or not.
    static ScreenOrientation requestedOrientation();
    // True from a request until the frame that carries it out.
    static bool orientationPending();
    // The engine's part at the start of each frame: carries out a pending request.
    static void ApplyPendingOrientation();
    // The engine's part when it starts: no request waiting, sides as the display was made.
    static void ResetOrientation();
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
