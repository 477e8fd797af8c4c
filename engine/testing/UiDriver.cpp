/*
 * Turns object paths into screen points and plays gestures there as pushed mouse or finger input.
 * Public gestures come down to Down, Move and Up, which push the input, keep down_ in step and run
 * a frame so the engine sees it. CanPress guards the start of a gesture, while CheckTarget only
 * judges whether the right object is on top: its verdict becomes the return value but does not
 * stop the gesture.
 */
#include "engine/testing/UiDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::testing {

// The forced-touch setting lives in Input, not in this driver, so it would otherwise carry over to
// whatever runs next.
UiDriver::~UiDriver() {
    if (forced_) Input::SetForcedTouch(false);
}

namespace {

// Rectangles through their canvas's camera (none for overlay canvases), everything else through the main camera.
Vector2 WorldToScreen(GameObject* go, Vector3 world) {
    Camera* camera = nullptr;
    if (dynamic_cast<RectTransform*>(go->transform())) {
        Canvas* canvas = go->GetComponentInParent<Canvas>();
        camera = canvas ? canvas->eventCamera() : nullptr;
    } else {
        camera = Camera::main();
    }
    // Without a camera the world position is used as the screen position unchanged.
    Vector3 p = camera ? camera->WorldToScreenPoint(world) : world;
    return {p.x, p.y};
}

GameObject* FindLogged(const Harness& harness, std::string_view path) {
    GameObject* go = harness.Find(path);
    if (!go) LogError(Concat("UiDriver: no object at \"", path, "\""));
    return go;
}

}  // namespace

std::optional<Vector2> UiDriver::ScreenCenter(std::string_view path) const {
    GameObject* go = FindLogged(harness_, path);
    if (!go) return std::nullopt;
    return ScreenCenter(*go);
}

std::optional<Vector2> UiDriver::ScreenCenter(GameObject& object) const {
    GameObject* go = &object;
    Vector3 corners[4];
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        rt->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal opposites, so their mean is the middle of the rectangle
        // wherever the pivot lies.
        return WorldToScreen(go, (corners[0] + corners[2]) * 0.5f);
    }
    if (auto* sprite = go->GetComponent<SpriteRenderer>()) {
        sprite->GetWorldCorners(corners);
        return WorldToScreen(go, (corners[0] + corners[2]) * 0.5f);
    }
    // With neither a rectangle nor a sprite, the object's own position stands for its centre.
    return WorldToScreen(go, go->transform()->position());
}

std::optional<Vector2> UiDriver::ScreenPoint(std::string_view path, Vector2 local) const {
    GameObject* go = FindLogged(harness_, path);
    if (!go) return std::nullopt;
    return WorldToScreen(go, go->transform()->TransformPoint(Vector3(local)));
}

GameObject* UiDriver::TopHitAt(Vector2 screen) const {
    EventSystem* system = EventSystem::current();
    if (!system) return nullptr;
    PointerEventData data(system);
    data.position = screen;
    std::vector<RaycastResult> hits;
    system->RaycastAll(data, hits);
    // Takes the first hit that still has an object, relying on RaycastAll's front-to-back order.
    for (const auto& h : hits)
        if (h.gameObject) return h.gameObject.Get();
    return nullptr;
}

bool UiDriver::CheckTarget(std::string_view path, Vector2 point) const {
    GameObject* target = harness_.Find(path);
    GameObject* hit = TopHitAt(point);
    // No log here: the callers have already looked the path up to get the point, and that lookup
    // logs a miss.
    if (!target) return false;
    if (!target->activeInHierarchy()) {
        LogError(Concat("UiDriver: \"", path, "\" is not active"));
        return false;
    }
    // Walks up from the hit, so a hit on a descendant counts: a label inside a button passes for
    // the button.
    for (GameObject* g = hit; g; g = g->parentObject())
        if (g == target) return true;
    LogError(Concat("UiDriver: \"", path, "\" is covered at its centre by ",
                    hit ? "\"" + hit->transform()->GetPath() + "\"" : std::string("nothing that takes pointers")));
    return false;
}

bool UiDriver::CanPress(int finger) const {
    if (finger < 0) {
        LogError(Concat("UiDriver: there is no finger ", finger));
        return false;
    }
    // The engine takes only fingers while one is down, so a mouse and a finger cannot share a gesture.
    if (finger > 0 && !forced_) {
        LogError(Concat("UiDriver: finger ", finger, " needs forced-touch mode"));
        return false;
    }
    // A second press would overwrite the finger's entry in down_ and leave two presses for one
    // release.
    if (down_.contains(finger)) {
        LogError(Concat("UiDriver: finger ", finger, " is already down"));
        return false;
    }
    return true;
}

// Platform finger ids start at 1; Input numbers the fingers down from 0 as a phone does.
bool UiDriver::Down(Vector2 p, int finger) {
    if (!CanPress(finger)) return false;
    if (forced_) {
        Input::PushFinger(Input::PointerAction::Down, finger + 1, p);
    } else {
        // A mouse comes to the place first (hovering), then presses, a frame later.
        if (Input::mousePosition() != Vector3(p)) {
            // The hover gets a frame of its own, so a mouse press away from the current position
            // takes two frames, and one at the same position takes one.
            Input::PushMouse(Input::PointerAction::Move, p);
            harness_.Step();
        }
        Input::PushMouse(Input::PointerAction::Down, p);
    }
    // Recorded before the frame runs; Up later releases at this position.
    down_[finger] = p;
    harness_.Step();
    return true;
}

void UiDriver::Move(Vector2 p, int finger) {
    if (forced_)
        Input::PushFinger(Input::PointerAction::Move, finger + 1, p);
    else
        Input::PushMouse(Input::PointerAction::Move, p);
    down_[finger] = p;
    harness_.Step();
}

void UiDriver::Up(int finger) {
    auto it = down_.find(finger);
    if (it == down_.end()) return;
    // Copied out because erasing the entry invalidates the iterator.
    const Vector2 p = it->second;
    down_.erase(it);
    if (forced_) {
        Input::PushFinger(Input::PointerAction::Up, finger + 1, p);
    } else {
        // Brings the mouse back to the recorded position first, in case other input moved it
        // since.
        Input::PushMouse(Input::PointerAction::Move, p);
        Input::PushMouse(Input::PointerAction::Up, p);
    }
    harness_.Step();
}

void UiDriver::TapAt(Vector2 screen, int finger) {
    // Up only follows a successful Down; otherwise a finger already held by an earlier Press would
    // be lifted here.
    if (Down(screen, finger)) Up(finger);
}

bool UiDriver::Tap(std::string_view path, int finger) {
    // Checked before Press so that isDown below can only mean this tap's own press. Without it,
    // tapping with a held finger would end that hold.
    if (!CanPress(finger)) return false;
    bool ok = Press(path, finger);
    // Goes by isDown rather than ok, because a press on a covered object returns false yet leaves
    // the finger down.
    if (isDown(finger)) Up(finger);
    return ok;
}

bool UiDriver::PressHold(std::string_view path, double seconds) {
    // 0.1 s gives 6 frames. Zero or negative times become 1 here, so they do not reach the log in
    // PressHoldFrames.
    return PressHoldFrames(path, std::max(1, static_cast<int>(std::ceil(seconds * 60.0 - 1e-6))));
}

bool UiDriver::PressHoldFrames(std::string_view path, int frames, int finger) {
    if (frames < 1) {
        LogError(Concat("UiDriver: a hold of ", frames, " frames acts as 1"));
        frames = 1;
    }
    if (!CanPress(finger)) return false;
    bool ok = Press(path, finger);
    if (!isDown(finger)) return false;
    // Down has already run the first held frame. For 3 frames, 2 more run here and Up's frame is
    // the fourth.
    harness_.Step(frames - 1);
    Up(finger);
    return ok;
}

bool UiDriver::Press(std::string_view path, int finger) {
    auto centre = ScreenCenter(path);
    if (!centre || !CanPress(finger)) return false;
    // Judged before Down, since the press runs frames that may move, hide or cover the object.
    bool ok = CheckTarget(path, *centre);
    Down(*centre, finger);
    return ok;
}

bool UiDriver::PressAt(Vector2 screen, int finger) {
    return Down(screen, finger);
}

void UiDriver::Release(int finger) {
    if (!isDown(finger)) {
        LogError(Concat("UiDriver: finger ", finger, " is not down"));
        return;
    }
    Up(finger);
}

void UiDriver::DragThroughAt(const std::vector<Vector2>& screenPoints, int steps, int finger) {
    if (screenPoints.empty()) {
        LogError("UiDriver: a drag through no points");
        return;
    }
    steps = std::max(1, steps);
    // Returns without Up, so a finger that was already down stays held.
    if (!Down(screenPoints.front(), finger)) return;
    Vector2 at = screenPoints.front();
    for (std::size_t i = 1; i < screenPoints.size(); ++i) {
        const Vector2 to = screenPoints[i];
        if (to == at) continue;
        // From x = 0 to x = 8 with 4 steps, the moves land on 2, 4, 6 and 8. Counting from 1 skips
        // the starting point, where the pointer already is.
        for (int s = 1; s <= steps; ++s) Move(Vector2::LerpUnclamped(at, to, float(s) / float(steps)), finger);
        at = to;
    }
    Up(finger);
}

bool UiDriver::DragThrough(std::string_view path, const std::vector<Vector2>& localPoints, int steps, int finger) {
    if (localPoints.empty()) {
        LogError("UiDriver: a drag through no points");
        return false;
    }
    std::vector<Vector2> screen;
    screen.reserve(localPoints.size());
    // All points are converted before the press, so the trace keeps its screen path even if the
    // object moves under the finger.
    for (Vector2 local : localPoints) {
        auto p = ScreenPoint(path, local);
        if (!p) return false;
        screen.push_back(*p);
    }
    if (!CanPress(finger)) return false;
    bool ok = CheckTarget(path, screen.front());
    DragThroughAt(screen, steps, finger);
    return ok;
}

void UiDriver::DragBetween(Vector2 from, Vector2 to, int steps) {
    DragThroughAt({from, to}, steps);
}

bool UiDriver::DragTo(std::string_view fromPath, Vector2 toScreen, int steps) {
    auto from = ScreenCenter(fromPath);
    if (!from || !CanPress(0)) return false;
    bool ok = CheckTarget(fromPath, *from);
    DragBetween(*from, toScreen, steps);
    return ok;
}

bool UiDriver::Drag(std::string_view fromPath, std::string_view toPath, int steps) {
    // The destination is fixed before the press; a target that moves during the drag is not
    // followed.
    auto to = ScreenCenter(toPath);
    if (!to) return false;
    return DragTo(fromPath, *to, steps);
}

bool UiDriver::Swipe(std::string_view path, Vector2 delta) {
    auto from = ScreenCenter(path);
    if (!from || !CanPress(0)) return false;
    bool ok = CheckTarget(path, *from);
    // The distance is in screen units: a delta of 300 moves 100 a frame.
    DragBetween(*from, *from + delta, 3);
    return ok;
}

void UiDriver::PressEscape() {
    Input::PushKey(KeyCode::Escape, true);
    harness_.Step();
    // Released in a later frame, so one whole frame sees the key held.
    Input::PushKey(KeyCode::Escape, false);
    harness_.Step();
}

void UiDriver::SetForcedTouch(bool forced) {
    // Fingers held in one mode would stay down for good in the other.
    while (!down_.empty()) Up(down_.begin()->first);
    // Changed only after the loop, because Up uses forced_ to choose between mouse and finger
    // input.
    forced_ = forced;
    Input::SetForcedTouch(forced);
}

bool UiDriver::Screenshot(const std::filesystem::path& file) const {
    auto* display = harness_.engine().GetModule<DisplayModule>();
    if (!display) {
        LogError("UiDriver: no display module");
        return false;
    }
    return display->SaveScreenshot(file);
}

}  // namespace engine::testing
