#include "engine/testing/UiDriver.h"

#include "engine/base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::testing {

UiDriver::~UiDriver() {
    if (forced_) Input::SetForcedTouch(false);
}

std::optional<Vector2> UiDriver::ScreenCenter(std::string_view path) const {
    GameObject* go = harness_.Find(path);
    if (!go) {
        LogError(Concat("UiDriver: no object at \"", path, "\""));
        return std::nullopt;
    }
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        Canvas* canvas = go->GetComponentInParent<Canvas>();
        Camera* camera = canvas ? canvas->eventCamera() : nullptr;
        Vector3 p = camera ? camera->WorldToScreenPoint(centre) : centre;
        return Vector2{p.x, p.y};
    }
    if (auto* sprite = go->GetComponent<SpriteRenderer>()) {
        Vector3 corners[4];
        sprite->GetWorldCorners(corners);
        Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        Camera* camera = Camera::main();
        Vector3 p = camera ? camera->WorldToScreenPoint(centre) : centre;
        return Vector2{p.x, p.y};
    }
    Camera* camera = Camera::main();
    Vector3 p = camera ? camera->WorldToScreenPoint(go->transform()->position()) : go->transform()->position();
    return Vector2{p.x, p.y};
}

GameObject* UiDriver::TopHitAt(Vector2 screen) const {
    EventSystem* system = EventSystem::current();
    if (!system) return nullptr;
    PointerEventData data(system);
    data.position = screen;
    std::vector<RaycastResult> hits;
    system->RaycastAll(data, hits);
    for (const auto& h : hits)
        if (h.gameObject) return h.gameObject.Get();
    return nullptr;
}

bool UiDriver::CheckTarget(std::string_view path, Vector2 point) const {
    GameObject* target = harness_.Find(path);
    GameObject* hit = TopHitAt(point);
    if (!target) return false;
    if (!target->activeInHierarchy()) {
        LogError(Concat("UiDriver: \"", path, "\" is not active"));
        return false;
    }
    for (GameObject* g = hit; g; g = g->parentObject())
        if (g == target) return true;
    LogError(Concat("UiDriver: \"", path, "\" is covered at its centre by ",
                    hit ? "\"" + hit->transform()->GetPath() + "\"" : std::string("nothing that takes pointers")));
    return false;
}

void UiDriver::Down(Vector2 p) {
    if (forced_) {
        Input::PushFinger(Input::PointerAction::Down, 1, p);
    } else {
        // A mouse comes to the place first (hovering), then presses, a frame later.
        if (Input::mousePosition() != Vector3(p)) {
            Input::PushMouse(Input::PointerAction::Move, p);
            harness_.Step();
        }
        Input::PushMouse(Input::PointerAction::Down, p);
    }
    harness_.Step();
}

void UiDriver::Move(Vector2 p) {
    if (forced_)
        Input::PushFinger(Input::PointerAction::Move, 1, p);
    else
        Input::PushMouse(Input::PointerAction::Move, p);
    harness_.Step();
}

void UiDriver::Up(Vector2 p) {
    if (forced_) {
        Input::PushFinger(Input::PointerAction::Up, 1, p);
    } else {
        Input::PushMouse(Input::PointerAction::Move, p);
        Input::PushMouse(Input::PointerAction::Up, p);
    }
    harness_.Step();
}

void UiDriver::TapAt(Vector2 screen) {
    Down(screen);
    Up(screen);
}

bool UiDriver::Tap(std::string_view path) {
    auto centre = ScreenCenter(path);
    if (!centre) return false;
    bool ok = CheckTarget(path, *centre);
    TapAt(*centre);
    return ok;
}

bool UiDriver::PressHold(std::string_view path, double seconds) {
    auto centre = ScreenCenter(path);
    if (!centre) return false;
    bool ok = CheckTarget(path, *centre);
    Down(*centre);
    harness_.StepSeconds(seconds);
    Up(*centre);
    return ok;
}

void UiDriver::DragBetween(Vector2 from, Vector2 to, int steps) {
    steps = std::max(1, steps);
    Down(from);
    for (int i = 1; i <= steps; ++i) Move(Vector2::LerpUnclamped(from, to, float(i) / float(steps)));
    Up(to);
}

bool UiDriver::DragTo(std::string_view fromPath, Vector2 toScreen, int steps) {
    auto from = ScreenCenter(fromPath);
    if (!from) return false;
    bool ok = CheckTarget(fromPath, *from);
    DragBetween(*from, toScreen, steps);
    return ok;
}

bool UiDriver::Drag(std::string_view fromPath, std::string_view toPath, int steps) {
    auto to = ScreenCenter(toPath);
    if (!to) return false;
    return DragTo(fromPath, *to, steps);
}

bool UiDriver::Swipe(std::string_view path, Vector2 delta) {
    auto from = ScreenCenter(path);
    if (!from) return false;
    bool ok = CheckTarget(path, *from);
    DragBetween(*from, *from + delta, 3);
    return ok;
}

void UiDriver::PressEscape() {
    Input::PushKey(KeyCode::Escape, true);
    harness_.Step();
    Input::PushKey(KeyCode::Escape, false);
    harness_.Step();
}

void UiDriver::SetForcedTouch(bool forced) {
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
