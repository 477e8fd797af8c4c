/*
 * Covers the screen, turns it if needed and opens the claw machine in one routine, whose handle is
 * kept so that a repeated call cancels the earlier run before it can open a second window.
 */
#include "hub/launchers/DollCatcherCtrl.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/slots/HubSlots.h"
#include "ui/window/UIManager.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollCatcherCtrl>();
}  // namespace

void DollCatcherCtrl::CheckAndShowWindow() {
    StopRoutine(routine_);
    routine_ = StartRoutine(TurnAndOpen());
}

engine::Routine DollCatcherCtrl::TurnAndOpen() {
    if (!topFound_) {
        // Marks the attempt, not its success: a failed lookup is not repeated on later launches.
        topFound_ = true;
        engine::GameObject* root = UIManager::inst().root.Get();
        engine::Transform* top = root ? root->transform()->Find("top") : nullptr;
        top_ = top ? top->gameObject() : nullptr;
    }
    UtilsGameObject::SetActive(top_.Get(), true);
    const auto orientation = engine::Screen::orientation();
    if (orientation == engine::ScreenOrientation::LandscapeLeft ||
        orientation == engine::ScreenOrientation::LandscapeRight) {
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        co_await engine::WaitSeconds{kTurnSeconds};
    } else {
        // Without a turn one frame still passes, so the window opens after the call that asked for
        // it.
        co_await engine::NextFrame{};
    }
    UtilsGameObject::SetActive(top_.Get(), false);
    HubSlots::CatchDollWindow::SetDataAndShow(kMechineId);
}
