/*
 * Subscribes once to a window's depth changes and turns each depth into sort orders for the listed
 * units, using a window preset in the layout before searching the parents.
 */
#include "ui/window/UIDepthCtrl.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/window/Window.h"

namespace {

const bool kRegistered = engine::RegisterComponent<UIDepthCtrl>([](auto& type) {
    type.Field("autoCheckWindow", &UIDepthCtrl::autoCheckWindow);
    type.Field("sortUnits", &UIDepthCtrl::sortUnits);
    type.Field("startDepthAdd", &UIDepthCtrl::startDepthAdd);
    type.Field("win", &UIDepthCtrl::win);
});

}  // namespace

void UIDepthCtrl::SetDepth(int depth) {
    // For depth 101 and startDepthAdd 1, unit 0 gets 102 and unit 1 gets 103.
    for (std::size_t k = 0; k < sortUnits.size(); ++k) {
        sortUnits[k].SetSortingOrder(depth + static_cast<int>(k) + startDepthAdd);
    }
}

Window* UIDepthCtrl::NearestWindow(engine::GameObject* go) {
    for (; go; go = go->parentObject())
        if (auto* w = go->GetComponent<Window>()) return w;
    return nullptr;
}

bool UIDepthCtrl::Follow(Window* found) {
    if (followed_) return true;
    if (!found) return false;
    win = found;
    followed_ = found;
    found->OnDepthChange.Add(this, [this](int depth) { SetDepth(depth); });
    // The event reports only later changes, so the current depth is applied here by hand.
    SetDepth(found->depth);
    return true;
}

void UIDepthCtrl::OnEnable() {
    if (followed_) return;
    if (Window* preset = win.Get()) {
        Follow(preset);
        return;
    }
    if (!autoCheckWindow) return;
    if (Follow(NearestWindow(gameObject()))) return;
    // An object may be placed under its window only after being enabled, hence the second search.
    StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        Follow(NearestWindow(gameObject()));
    });
}
