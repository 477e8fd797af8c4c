#pragma once
// Drives the UI of a harness the way a finger or the mouse would: taps, press-and-hold, drags and swipes by
// object path, sent as platform input through the real event system, and the back key. Forced-touch mode
// sends fingers instead of the mouse, for the phone's paths. Each gesture steps the frames it needs.
//
//   testing::Harness h;
//   testing::UiDriver ui(h);
//   EXPECT_TRUE(ui.Tap("UI/UIEngine/windows/mainpanel/btnPlay"));

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
    // The topmost UI object under a screen point, as the event system finds it; null over nothing.
    GameObject* TopHitAt(Vector2 screen) const;

    // A press and release at the object's centre. False (logged) when the object is missing, or when
    // something else is on top there (the gesture still happens, as a finger's would).
    bool Tap(std::string_view path);
    void TapAt(Vector2 screen);
    bool PressHold(std::string_view path, double seconds);
    // Press at the first object, move in steps (one frame each) to the second, release there.
    bool Drag(std::string_view fromPath, std::string_view toPath, int steps = 10);
    bool DragTo(std::string_view fromPath, Vector2 toScreen, int steps = 10);
    void DragBetween(Vector2 from, Vector2 to, int steps = 10);
    // A quick drag by a distance: three moves.
    bool Swipe(std::string_view path, Vector2 delta);
    // The back key (Escape).
    void PressEscape();

    // Fingers instead of the mouse; Input reports touches as on a phone.
    void SetForcedTouch(bool forced);
    bool forcedTouch() const { return forced_; }

    // Draws the current frame if it was skipped and writes the screen as a PNG.
    bool Screenshot(const std::filesystem::path& file) const;

private:
    bool CheckTarget(std::string_view path, Vector2 point) const;
    void Down(Vector2 p);
    void Move(Vector2 p);
    void Up(Vector2 p);

    Harness& harness_;
    bool forced_ = false;
};

}  // namespace engine::testing
