#pragma once
// Debug labels: texts drawn over everything for the frame they were asked for (the immediate-mode GUI of
// developer builds). Call Label each frame the label should show.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

class Renderer;

class DebugGui {
public:
    // A screen rectangle (pixels, origin bottom-left); the text is wrapped in it.
    static void Label(const Rect& rect, std::string text, int fontSize = 24, Color color = Color::white());

    // The frame loop's part: true when this frame's labels differ from the drawn ones.
    static bool Changed();
    static void Draw(Renderer& renderer);
    // Forgets this frame's labels once the frame was drawn.
    static void EndFrame();
};

}  // namespace engine
