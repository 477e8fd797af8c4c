/*
 * Loads one fixed layout into the hub window when it shows. Install must run first to hook
 * OnWindowShow.
 */
#include "services/placement/ServicesBar.h"

#include "core/assets/AssetsManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"

void ServicesBar::Install() {
    WindowManager::inst().OnShow.Add(&ServicesBar::OnWindowShow);
}

void ServicesBar::OnWindowShow(Window* window) {
    // The string_view makes this a comparison of characters, not of pointers.
    if (!window || window->ClassName() != std::string_view("MoreFunWindow")) return;
    engine::Transform* anchor = window->transform()->Find(kAnchor);
    if (!anchor) {
        engine::LogError("ServicesBar: the hub window has no " + std::string(kAnchor));
        return;
    }
    // Shows repeat for one window object; a bar already there is kept.
    if (anchor->childCount() > 0) return;
    engine::GameObject* bar = AssetsManager::inst().Load<engine::GameObject>(kLayout, true, anchor);
    if (!bar) engine::LogError("ServicesBar: no layout " + std::string(kLayout));
}
