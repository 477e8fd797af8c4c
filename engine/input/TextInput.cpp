/*
 * Collects typed text and editing keys into one ordered list for the frame, kept with the active
 * flag in the state behind S(). BeginFrame empties the list, HandleEvent appends to it, and
 * events() hands it out. Start and Stop switch SDL's text input, and PushText queues text through
 * SDL so that it arrives by the same path.
 */
#include "engine/input/TextInput.h"

#include <SDL.h>

#include <cstring>

#include "engine/render/Display.h"

namespace engine {
namespace {

struct State {
    std::vector<TextInput::Event> events;
    bool active = false;
};

State& S() {
    static State state;
    return state;
}

// key is written only when the result is true.
bool EditKeyOf(SDL_Keycode sym, TextInput::EditKey& key) {
    switch (sym) {
        case SDLK_BACKSPACE:
            key = TextInput::EditKey::Backspace;
            return true;
        case SDLK_DELETE:
            key = TextInput::EditKey::Delete;
            return true;
        case SDLK_LEFT:
            key = TextInput::EditKey::Left;
            return true;
        case SDLK_RIGHT:
            key = TextInput::EditKey::Right;
            return true;
        case SDLK_HOME:
            key = TextInput::EditKey::Home;
            return true;
        case SDLK_END:
            key = TextInput::EditKey::End;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = TextInput::EditKey::Return;
            return true;
        case SDLK_ESCAPE:
            key = TextInput::EditKey::Escape;
            return true;
        default:
            return false;
    }
}

// SDL's text events carry at most 31 bytes: longer text is split between whole characters.
std::size_t ChunkEnd(std::string_view text, std::size_t begin) {
    constexpr std::size_t kMax = sizeof(SDL_TextInputEvent::text) - 1;
    // With a 3-byte character at bytes 30 to 32 of a 40-byte text, end starts at 31, lands inside
    // it and steps back to 30.
    std::size_t end = std::min(text.size(), begin + kMax);
    while (end > begin && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace

void TextInput::Start(const Rect& screenRect) {
    if (Display* d = Display::current()) {
        // SDL wants window coordinates: top-left origin, in window points.
        float scaleX = 1.0f, scaleY = 1.0f;
        if (SDL_Window* w = d->sdlWindow()) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            // Window points per display pixel: a 1000 by 2000 display in a 500 by 1000 window
            // gives 0.5, so a field with xMin 200 and yMax 1500 starts at (100, 250).
            if (ww > 0 && wh > 0) scaleX = float(ww) / float(d->width()), scaleY = float(wh) / float(d->height());
        }
        SDL_Rect rect{int(screenRect.xMin() * scaleX), int((float(d->height()) - screenRect.yMax()) * scaleY),
                      int(screenRect.width * scaleX), int(screenRect.height * scaleY)};
        SDL_SetTextInputRect(&rect);
    }
    SDL_StartTextInput();
    S().active = true;
}

void TextInput::Stop() {
    if (!S().active) return;
    SDL_StopTextInput();
    S().active = false;
}

bool TextInput::active() {
    return S().active;
}
bool TextInput::hasScreenKeyboard() {
    return SDL_HasScreenKeyboardSupport() == SDL_TRUE;
}
const std::vector<TextInput::Event>& TextInput::events() {
    return S().events;
}

void TextInput::PushText(std::string_view utf8) {
    for (std::size_t begin = 0; begin < utf8.size();) {
        const std::size_t end = ChunkEnd(utf8, begin);
        // Reached when a chunk has no character boundary to split at; without it the loop would
        // never advance.
        if (end == begin) break;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, utf8.data() + begin, end - begin);
        e.text.text[end - begin] = '\0';
        SDL_PushEvent(&e);
        begin = end;
    }
}

void TextInput::BeginFrame() {
    S().events.clear();
}

bool TextInput::HandleEvent(const SDL_Event& event) {
    auto& s = S();
    if (event.type == SDL_TEXTINPUT) {
        Event e;
        e.isText = true;
        e.text = event.text.text;
        s.events.push_back(std::move(e));
        return true;
    }
    if (event.type == SDL_KEYDOWN) {
        Event e;
        if (!EditKeyOf(event.key.keysym.sym, e.key)) return false;
        e.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
        s.events.push_back(e);
    }
    // Editing keys are recorded yet reported as not taken, so Input goes on to store them as key
    // state.
    return false;
}

void TextInput::Reset() {
    // Text input stays on if it was active; only the gathered events go.
    S().events.clear();
}

}  // namespace engine
