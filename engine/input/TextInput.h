#pragma once
// Text typed into the focused field: the platform's text events (keyboard layouts, input methods, a phone's
// on-screen keyboard) and the editing keys, in the order they came this frame (key repeats included, so a
// held backspace keeps deleting). Between Start and Stop the platform sends text; on a phone Start also shows
// the on-screen keyboard, and the rectangle tells it and the input method where the field is, so they do
// not cover it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"

union SDL_Event;

namespace engine {

class TextInput {
public:
    enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Escape };
    struct Event {
        bool isText = false;
        std::string text;  // UTF-8, for text events
        EditKey key = EditKey::Backspace;
        bool shift = false;
    };

    // screenRect: the field in screen pixels (origin bottom-left).
    static void Start(const Rect& screenRect);
    static void Stop();
    static bool active();
    // True when the platform shows a keyboard on screen while text input runs (phones).
    static bool hasScreenKeyboard();

    static const std::vector<Event>& events();

    // Tests and tools: text events as the platform sends them, read by the next frame.
    static void PushText(std::string_view utf8);

    // Input's part: ages the frame, takes the events.
    static void BeginFrame();
    static bool HandleEvent(const SDL_Event& event);
    static void Reset();
};

}  // namespace engine
