#pragma once
// Polled input for the current frame: the mouse, touch fingers and keys. Positions are screen pixels with the
// origin at the bottom-left (SDL's top-left is converted here, once).
//
// The mouse is the pointer of the desktop. SDL's touch fingers are touches; the mouse events SDL makes up
// from touches are dropped, so a finger is never counted twice. With multi-touch off only the first finger
// down counts until it lifts. In forced-touch mode (tests of the phone's paths) the mouse's left button acts
// as finger 0 and touches are reported as on a phone. The first finger also drives the mouse's state
// (simulateMouseWithTouches), while the event system takes fingers, not the mouse, whenever one is down.

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static bool mousePresent();

    static int touchCount();
    // Null-safe: an index outside the touches gives a default Touch (logged).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // The first finger also moves the mouse and its left button, as a phone's runtime does, so code that
    // polls the mouse follows a finger too (on by default).
    static bool simulateMouseWithTouches();
    // True while the mouse's state last came from a finger (the event system then has no hovering mouse).
    static bool mouseFollowsFinger();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Tests of the phone's paths: the mouse's left button becomes finger 0.
    static void SetForcedTouch(bool forced);
    static bool forcedTouch();

    // Synthetic input for tests and tools: SDL events queued as the platform would send them (window
    // coordinates converted from screen pixels), read by the next frame like real ones.
    enum class PointerAction { Down, Move, Up };
    static void PushMouse(PointerAction action, Vector2 screenPosition);
    static void PushFinger(PointerAction action, int finger, Vector2 screenPosition);
    static void PushKey(KeyCode key, bool down);

    // The frame loop's part: ages the last frame's state, then feeds this frame's SDL events.
    static void BeginFrame();
    // True when the event was input (mouse, finger, key).
    static bool HandleEvent(const SDL_Event& event);
    // Forgets everything (tests, focus loss).
    static void Reset();
};

}  // namespace engine
