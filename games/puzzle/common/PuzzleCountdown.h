#pragma once
// A puzzle's countdown bar with its row of stars on the same object: each tick relights the stars with the
// seconds left; reaching zero ends nothing.

#include <string_view>

#include "engine/scene/Ref.h"

class CutDownBar;
class GameStarListOG;
class Window;

class PuzzleCountdown {
public:
    // Binds both at the path of the window and wires the ticks.
    void Bind(Window* window, std::string_view path);
    // Stars measured against starTotal (seconds when negative), all lit, and the countdown started (not looping).
    void Start(float seconds, float starTotal = -1);
    void Stop();
    CutDownBar* bar() const;

private:
    engine::Ref<CutDownBar> bar_;
    engine::Ref<GameStarListOG> stars_;
};
