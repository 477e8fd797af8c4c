/*
 * Turns polled touch or mouse state into start, step, end and break events. Update picks the input
 * source and calls the OuterCall methods, which convert the position through changePos and keep
 * isDown in step with the press. isDown ties the events together: steps, ends and breaks from
 * Update are reported only while it is set.
 */
#include "ui/drag/ZinDragChecker.h"

#include "engine/gui/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/window/UIManager.h"
#include "ui/input/UtilsCoordinate.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector3;

namespace {

const bool kRegistered = engine::RegisterComponent<ZinDragChecker>([](auto& type) {
    type.Field("IsEventUIPos", &ZinDragChecker::IsEventUIPos);
    type.Field("transformRect", &ZinDragChecker::transformRect);
    type.Field("isCanCheck", &ZinDragChecker::isCanCheck);
});

}  // namespace

void ZinDragChecker::SetCanCheck(bool flag) {
    isCanCheck = flag;
    // Clearing isDown here is what keeps the next Update from firing OnDragBreak.
    if (!flag) isDown = false;
}

void ZinDragChecker::Update() {
    if (!isCanCheck) {
        OuterCallBreakDrag();
        return;
    }
    if (!UIManager::inst().CanMutually(gameObject())) {
        // isDown stays set, so a press under way gets its OnDragBreak in the next Update, through
        // the branch above.
        isCanCheck = false;
        return;
    }
    if (engine::Application::isMobilePlatform() || Input::forcedTouch()) {
        if (Input::touchCount() == 0) return;
        touch = Input::GetTouch(0);
        Vector3 pos{touch.position.x, touch.position.y, 0.0f};
        if (touch.phase == TouchPhase::Began) {
            if (PressAllowed()) OuterCallStartDrag(pos, touch.fingerId);
            return;
        }
        // When the first finger lifts, another one can become touch 0; its moves and release must
        // not count for this press.
        if (touch.fingerId != downFingerId) return;
        if (touch.phase == TouchPhase::Moved) {
            // A finger at rest reports no step, whereas a held mouse button reports one every
            // frame.
            if (isDown) dragging(pos);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            OuterCallEndDrag(pos);
        }
        return;
    }
    // The order matters: a press also gives its first step in the same frame, and a release clears
    // isDown before the step test, so no step follows the end.
    if (Input::GetMouseButtonDown(0) && PressAllowed()) OuterCallStartDrag(Input::mousePosition(), -1);
    if (Input::GetMouseButtonUp(0)) OuterCallEndDrag(Input::mousePosition());
    if (isDown) dragging(Input::mousePosition());
}

void ZinDragChecker::OuterCallStartDrag(Vector3 pos, int fingerId) {
    downFingerId = fingerId;
    Vector3 p = changePos(pos);
    OnDragStart.Invoke(engine::Vector2{p.x, p.y});
    isDown = true;
}

void ZinDragChecker::OuterCallEndDrag(Vector3 pos) {
    // The release of a press that CheckDownLogic refused ends here without an event.
    if (!isDown) return;
    Vector3 p = changePos(pos);
    OnDragEnd.Invoke(engine::Vector2{p.x, p.y});
    isDown = false;
}

void ZinDragChecker::OuterCallBreakDrag() {
    if (!isDown) return;
    OnDragBreak.Invoke();
    isDown = false;
}

void ZinDragChecker::dragging(Vector3 pos) {
    Vector3 p = changePos(pos);
    OnDrag.Invoke(engine::Vector2{p.x, p.y});
}

Vector3 ZinDragChecker::changePos(Vector3 pos) const {
    // Screen positions pass through untouched; the UI conversion uses only x and y and returns z
    // as 0.
    if (!IsEventUIPos) return pos;
    engine::Vector2 ui = UtilsCoordinate::GetUIPosFromScreen({pos.x, pos.y}, transformRect.Get());
    return {ui.x, ui.y, 0.0f};
}
