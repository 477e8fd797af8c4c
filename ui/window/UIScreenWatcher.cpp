#include "ui/window/UIScreenWatcher.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/window/UIManager.h"

namespace {

const bool kRegistered = engine::RegisterComponent<UIScreenWatcher>();

}  // namespace

void UIScreenWatcher::Update() {
    UIManager& ui = UIManager::inst();
    // A root left from a manager that was started over measures nothing.
    if (ui.root.Get() != gameObject() || !ui.ScreenChanged()) return;
    ui.Measure();
}
