#pragma once
// Drives the UI of a harness the way a finger or the mouse would: taps, press-and-hold, drags, traces and
// swipes by object path, sent as platform input through the real event system, and the back key. Forced-touch
// mode sends fingers instead of the mouse, for the phone's paths. Each gesture steps the frames it needs.
//
// Gestures take a finger: 0 is the primary pointer (the mouse, or the first finger in forced-touch mode);
// 1 and up are further fingers, for two-finger cases, and need forced-touch mode. Press holds a finger
// down until Release, so another finger's gestures can happen meanwhile:
//
//   testing::Harness h;
//   testing::UiDriver ui(h);
//   EXPECT_TRUE(ui.Tap("UI/UIEngine/windows/mainpanel/btnPlay"));
//   ui.SetForcedTouch(true);
//   ui.Press("game/lever");           // finger 0 holds
//   ui.Tap("game/btnGo", 1);          // finger 1 taps meanwhile
//   ui.Release();

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/testing/Harness.h"

namespace engine::testing {

class UiDriver {
public:
    explicit UiDriver(Harness& harness) : harness_(harness) {}
    ~UiDriver();

    // The screen position of an object's centre (its rectangle through its canvas, or its sprite through the
    // main camera); nothing when the path is missing (logged).
    std::optional<Vector2> ScreenCenter(std::string_view path) const;
    // The same for an object in hand (several may share a path).
    std::optional<Vector2> ScreenCenter(GameObject& object) const;
    // The screen position of a point given in the object's local space (from its pivot), the same way.
    std::optional<Vector2> ScreenPoint(std::string_view path, Vector2 local) const;
    // The topmost UI object under a screen point, as the event system finds it; null over nothing.
    GameObject* TopHitAt(Vector2 screen) const;

    // A press and release at the object's centre. False (logged) when the object is missing, when something
    // else is on top there (the gesture still happens, as a finger's would), or when the finger cannot be used
    // (already down, or a further finger without forced-touch mode; then nothing happens).
    bool Tap(std::string_view path, int finger = 0);
    void TapAt(Vector2 screen, int finger = 0);
    // Held for the given time: whole frames of 1/60 s, as PressHoldFrames.
    bool PressHold(std::string_view path, double seconds);
    // Down for exactly frames frames, the press's own frame included; the release comes in the next frame.
    // Counts below 1 act as 1 (logged).
    bool PressHoldFrames(std::string_view path, int frames, int finger = 0);
    // Down at the object's centre, one frame; the finger stays down until Release.
    bool Press(std::string_view path, int finger = 0);
    bool PressAt(Vector2 screen, int finger = 0);
    // Lifts a finger where it is, one frame; logged when it is not down.
    void Release(int finger = 0);
    bool isDown(int finger = 0) const { return down_.contains(finger); }

    // Press at the first object, move in steps (one frame each) to the second, release there.
    bool Drag(std::string_view fromPath, std::string_view toPath, int steps = 10);
    bool DragTo(std::string_view fromPath, Vector2 toScreen, int steps = 10);
    void DragBetween(Vector2 from, Vector2 to, int steps = 10);
    // A trace: press at the first point, pass through every point in turn with steps moves (one a frame)
    // from each to the next, release at the last. Points are in the object's local space; the trace must
    // start on the object. A single point is a tap; repeated points add no moves.
    bool DragThrough(std::string_view path, const std::vector<Vector2>& localPoints, int steps = 4, int finger = 0);
    void DragThroughAt(const std::vector<Vector2>& screenPoints, int steps = 4, int finger = 0);
    // A quick drag by a distance: three moves.
    bool Swipe(std::string_view path, Vector2 delta);
    // The back key (Escape).
    void PressEscape();

    // Fingers instead of the mouse; Input reports touches as on a phone. Forgets fingers held down.
    void SetForcedTouch(bool forced);
    bool forcedTouch() const { return forced_; }

    // Draws the current frame if it was skipped and writes the screen as a PNG.
    bool Screenshot(const std::filesystem::path& file) const;

private:
    bool CheckTarget(std::string_view path, Vector2 point) const;
    // False (logged) when the finger cannot go down now.
    bool CanPress(int finger) const;
    bool Down(Vector2 p, int finger);
    void Move(Vector2 p, int finger);
    void Up(int finger);

    Harness& harness_;
    bool forced_ = false;
    // Fingers held down, at their last position.
    std::map<int, Vector2> down_;
};

}  // namespace engine::testing
