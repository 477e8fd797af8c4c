/*
 * Turns SDL events into state that the engine polls during a frame. HandleEvent writes one shared
 * state behind S(), the getters read it, and BeginFrame must run before a frame's events, because
 * it clears the down and up edges and moves finger phases on. Fingers live in a private list from
 * which RebuildTouches derives the public touches. A finger may also drive the left mouse button,
 * and in forced-touch mode that button drives a finger. The Push functions convert the other way
 * and queue SDL events, so synthetic input takes the same path.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/input/TextInput.h"
#include "engine/render/Display.h"

namespace engine {
namespace {

constexpr int kButtons = 3;
constexpr std::int64_t kMouseFinger = -1;  // the sdl id of the mouse acting as finger 0

// A finger from its press until the BeginFrame after it was reported as ended. sdlId is SDL's name
// for it, fingerId the small number that pollers see.
struct Finger {
    std::int64_t sdlId = 0;
    int fingerId = 0;
    Vector2 position;
    // Movement summed over this frame's events; BeginFrame zeroes it.
    Vector2 delta;
    TouchPhase phase = TouchPhase::Began;
    bool endPending = false;  // lifted in the frame it went down: reported as ended next frame
    bool ignored = false;     // went down while multi-touch was off and another finger counted
};

// held lasts from press to release, while down and up mark changes since the last BeginFrame. A
// press and release within one frame leaves down and up both true and held false.
struct State {
    std::array<bool, kButtons> held{}, down{}, up{};
    Vector2 mouse;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    bool multiTouch = true;
    bool forced = false;
    bool simulateMouse = true;
    std::int64_t mouseFinger = 0;  // the finger driving the mouse; 0 when none
    bool mouseFingerActive = false;
    bool mouseIsFinger = false;
    std::array<bool, static_cast<int>(KeyCode::Count)> keyHeld{}, keyDown{}, keyUp{};
    bool anyDown = false;
};

State& S() {
    static State state;
    return state;
}

Vector2 ScreenOf(float windowX, float windowY) {
    if (Display* d = Display::current()) return d->WindowToScreen(windowX, windowY);
    return {windowX, windowY};
}

// SDL gives touches as fractions of the window with y down. Without a display the fractions stay
// and only y is flipped: 0.25 becomes 0.75.
Vector2 ScreenOfTouch(float x, float y) {
    if (Display* d = Display::current()) return d->TouchToScreen(x, y);
    return {x, 1.0f - y};
}

// Ignored fingers are left out, so pollers don't count them. The sort matters because fingers is
// in press order: when finger 0 lifts and a new one takes its id while finger 1 stays down, the
// new one is last there but must come first here.
void RebuildTouches() {
    auto& s = S();
    s.touches.clear();
    for (const auto& f : s.fingers) {
        if (f.ignored) continue;
        s.touches.push_back({f.fingerId, f.position, f.delta, f.phase, 1});
    }
    std::sort(s.touches.begin(), s.touches.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

Finger* FindFinger(std::int64_t sdlId) {
    for (auto& f : S().fingers)
        if (f.sdlId == sdlId) return &f;
    return nullptr;
}

// The first real finger stands in for the mouse's left button.
void MouseFromFinger(std::int64_t sdlId, Vector2 position, int action) {
    // action is 0 for down, 1 for move and 2 for up. The mouse's own finger is turned away, as it
    // would otherwise feed back into the button that made it.
    auto& s = S();
    if (!s.simulateMouse || sdlId == kMouseFinger) return;
    s.mouseIsFinger = true;
    if (action == 0) {
        if (s.mouseFingerActive) return;
        s.mouseFinger = sdlId;
        s.mouseFingerActive = true;
        s.mouse = position;
        s.down[0] = true;
        s.held[0] = true;
        return;
    }
    if (!s.mouseFingerActive || s.mouseFinger != sdlId) return;
    s.mouse = position;
    if (action == 2) {
        s.up[0] = true;
        s.held[0] = false;
        s.mouseFingerActive = false;
    }
}

void FingerDown(std::int64_t sdlId, Vector2 position) {
    auto& s = S();
    if (FindFinger(sdlId)) return;
    Finger f;
    f.sdlId = sdlId;
    f.position = position;
    // The smallest id no finger holds, as phones number them.
    for (int id = 0;; ++id) {
        // Ignored and just-ended fingers still in the list hold their ids too. With ids 0 and 2
        // taken, the new finger gets 1.
        bool taken = std::any_of(s.fingers.begin(), s.fingers.end(), [id](const Finger& g) { return g.fingerId == id; });
        if (!taken) {
            f.fingerId = id;
            break;
        }
    }
    // Decided once, at the press: an ignored finger stays ignored until it lifts, even when the
    // counted one lifts first.
    if (!s.multiTouch)
        f.ignored = std::any_of(s.fingers.begin(), s.fingers.end(), [](const Finger& g) { return !g.ignored; });
    s.fingers.push_back(f);
    if (!f.ignored) MouseFromFinger(sdlId, position, 0);
    RebuildTouches();
}

void FingerMove(std::int64_t sdlId, Vector2 position) {
    Finger* f = FindFinger(sdlId);
    if (!f || f->phase == TouchPhase::Ended) return;
    // Adds up, since several moves can come in one frame: x going 10, 13, 18 gives a delta of 8.
    f->delta += position - f->position;
    f->position = position;
    // Began is kept for the whole first frame, or a finger that moves at once would hide its own
    // press from pollers.
    if (f->phase != TouchPhase::Began) f->phase = TouchPhase::Moved;
    MouseFromFinger(sdlId, position, 1);
    RebuildTouches();
}

void FingerUp(std::int64_t sdlId, Vector2 position, bool canceled) {
    Finger* f = FindFinger(sdlId);
    if (!f) return;
    f->delta += position - f->position;
    f->position = position;
    // Pollers must see the press before the lift. A quick tap reads as Began in this frame, as
    // Ended after the next BeginFrame, and is gone after the one that follows.
    if (f->phase == TouchPhase::Began)
        f->endPending = true;
    else
        f->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    MouseFromFinger(sdlId, position, 2);
    RebuildTouches();
}

KeyCode KeyOf(SDL_Keycode key) {
    // Works by offset, so it needs both SDL's codes and KeyCode's values to run without gaps:
    // SDLK_c is 2 past SDLK_a and gives A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

int ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

bool ValidButton(int button) { return button >= 0 && button < kButtons; }

}  // namespace

bool Input::GetMouseButton(int button) { return ValidButton(button) && S().held[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().down[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().up[button]; }
Vector3 Input::mousePosition() { return S().mouse; }
bool Input::mousePresent() { return !S().forced; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        LogError(Concat("Input: GetTouch(", index, ") with ", touches.size(), " touches"));
        return {};
    }
    return touches[index];
}

// A reference to the live list: the next finger event or BeginFrame rebuilds it, so copy what must
// last.
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::touchSupported() { return S().forced || SDL_GetNumTouchDevices() > 0; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
// Affects only later presses; fingers already down keep the standing they got in FingerDown.
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

bool Input::GetKey(KeyCode key) { return key != KeyCode::None && S().keyHeld[static_cast<int>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::None && S().keyDown[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::None && S().keyUp[static_cast<int>(key)]; }
bool Input::anyKeyDown() { return S().anyDown; }

bool Input::simulateMouseWithTouches() { return S().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool simulate) { S().simulateMouse = simulate; }
bool Input::mouseFollowsFinger() { return S().mouseIsFinger; }

// Switching either way drops a finger made from the mouse at once, with no Ended phase; real
// fingers stay.
void Input::SetForcedTouch(bool forced) {
    auto& s = S();
    if (s.forced == forced) return;
    s.forced = forced;
    std::erase_if(s.fingers, [](const Finger& f) { return f.sdlId == kMouseFinger; });
    RebuildTouches();
}
bool Input::forcedTouch() { return S().forced; }

void Input::BeginFrame() {
    TextInput::BeginFrame();
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.anyDown = false;
    // Must come before the loop below: a quick tap turns Ended there, and erasing afterwards would
    // remove it before anyone could read it.
    std::erase_if(s.fingers, [](const Finger& f) { return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled; });
    for (auto& f : s.fingers) {
        f.delta = {};
        if (f.endPending) {
            f.phase = TouchPhase::Ended;
            f.endPending = false;
        } else {
            f.phase = TouchPhase::Stationary;
        }
    }
    RebuildTouches();
}

bool Input::HandleEvent(const SDL_Event& event) {
    auto& s = S();
    // Typed text and editing keys (with their repeats) also go to the focused field, in order.
    if (TextInput::HandleEvent(event)) return true;
    // TextInput claims typed text only; the editing keys it records come on to the key cases here
    // as well.
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;  // made up from a finger
            s.mouseIsFinger = false;
            s.mouse = ScreenOf(float(event.motion.x), float(event.motion.y));
            // A plain hover makes no touch: the mouse's finger moves only while the left button is
            // held.
            if (s.forced && s.held[0]) FingerMove(kMouseFinger, s.mouse);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            s.mouseIsFinger = false;
            int b = ButtonOf(event.button.button);
            s.mouse = ScreenOf(float(event.button.x), float(event.button.y));
            if (b < 0) return true;
            bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
            if (pressed) {
                s.down[b] = true;
                s.held[b] = true;
            } else {
                s.up[b] = true;
                s.held[b] = false;
            }
            if (s.forced && b == 0) {
                if (pressed)
                    FingerDown(kMouseFinger, s.mouse);
                else
                    FingerUp(kMouseFinger, s.mouse, false);
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // made up from the mouse
            Vector2 p = ScreenOfTouch(event.tfinger.x, event.tfinger.y);
            // Clearing the top bit keeps the id from being negative, so a real finger can't match
            // kMouseFinger, which is -1.
            std::int64_t id = static_cast<std::int64_t>(event.tfinger.fingerId) & 0x7FFFFFFFFFFFFFFF;
            if (event.type == SDL_FINGERDOWN) FingerDown(id, p);
            else if (event.type == SDL_FINGERMOTION) FingerMove(id, p);
            else FingerUp(id, p, false);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = KeyOf(event.key.keysym.sym);
            if (key == KeyCode::None) return true;
            int k = static_cast<int>(key);
            if (event.type == SDL_KEYDOWN) {
                // Repeats are dropped here so that GetKeyDown is true once per press; TextInput
                // has already taken them for editing.
                if (event.key.repeat) return true;
                s.keyDown[k] = true;
                s.keyHeld[k] = true;
                s.anyDown = true;
            } else {
                s.keyUp[k] = true;
                s.keyHeld[k] = false;
            }
            return true;
        }
        default:
            return false;
    }
}

namespace {

// Divides by display pixels per window unit, after flipping y. With a 1000 by 2000 display in a
// 500 by 1000 window both scales are 2, and screen (200, 1500) becomes window (100, 250).
Vector2 WindowOf(Vector2 screen) {
    Display* d = Display::current();
    if (!d) return screen;
    // The inverse of Display::WindowToScreen.
    float scaleX = 1.0f, scaleY = 1.0f;
    if (SDL_Window* w = d->sdlWindow()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) scaleX = float(d->width()) / ww, scaleY = float(d->height()) / wh;
    }
    return {screen.x / scaleX, (float(d->height()) - screen.y) / scaleY};
}

// Searches KeyOf backwards, so the two mappings can't drift apart. Where SDL keys share a KeyCode
// the first one listed wins: Return gives SDLK_RETURN, not the keypad's.
SDL_Keycode SdlKeyOf(KeyCode key) {
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_RETURN, SDLK_SPACE, SDLK_BACKSPACE, SDLK_TAB, SDLK_DELETE, SDLK_UP,
                          SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL, SDLK_RCTRL})
        if (KeyOf(k) == key) return k;
    for (SDL_Keycode k = SDLK_a; k <= SDLK_z; ++k)
        if (KeyOf(k) == key) return k;
    for (SDL_Keycode k = SDLK_0; k <= SDLK_9; ++k)
        if (KeyOf(k) == key) return k;
    for (SDL_Keycode k = SDLK_F1; k <= SDLK_F12; ++k)
        if (KeyOf(k) == key) return k;
    return SDLK_UNKNOWN;
}

}  // namespace

// The event starts zeroed, so its which is not SDL_TOUCH_MOUSEID and HandleEvent takes it as a
// real mouse. Rounding to whole window units may shift the position a little.
void Input::PushMouse(PointerAction action, Vector2 screenPosition) {
    Vector2 w = WindowOf(screenPosition);
    SDL_Event e{};
    if (action == PointerAction::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = Mathf::RoundToInt(w.x);
        e.motion.y = Mathf::RoundToInt(w.y);
        e.motion.state = S().held[0] ? SDL_BUTTON_LMASK : 0;
    } else {
        e.type = action == PointerAction::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = action == PointerAction::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = Mathf::RoundToInt(w.x);
        e.button.y = Mathf::RoundToInt(w.y);
    }
    SDL_PushEvent(&e);
}

void Input::PushFinger(PointerAction action, int finger, Vector2 screenPosition) {
    Display* d = Display::current();
    // Undoes the touch conversion: at 100 by 200 pixels, screen (25, 50) is sent as (0.25, 0.75).
    // Without a display both sizes are 1, matching ScreenOfTouch's fallback.
    float w = d ? float(d->width()) : 1.0f, h = d ? float(d->height()) : 1.0f;
    SDL_Event e{};
    e.type = action == PointerAction::Down ? SDL_FINGERDOWN : action == PointerAction::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = screenPosition.x / w;
    e.tfinger.y = 1.0f - screenPosition.y / h;
    e.tfinger.pressure = action == PointerAction::Up ? 0.0f : 1.0f;
    SDL_PushEvent(&e);
}

// A key with no SDL code goes out as SDLK_UNKNOWN, which KeyOf maps to None, so no key state
// changes.
void Input::PushKey(KeyCode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SdlKeyOf(key);
    SDL_PushEvent(&e);
}

void Input::Reset() {
    TextInput::Reset();
    auto& s = S();
    // These three are settings, not input, and outlive the reset. Held buttons and keys are
    // forgotten without an up edge.
    bool multiTouch = s.multiTouch, forced = s.forced, simulate = s.simulateMouse;
    s = State{};
    s.multiTouch = multiTouch;
    s.forced = forced;
    s.simulateMouse = simulate;
}

}  // namespace engine
