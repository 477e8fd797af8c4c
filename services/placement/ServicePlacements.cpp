/*
 * Keeps a process-wide list of placements and fills window anchors from it. Add stores a placement
 * and hooks OnWindowShow to the window manager; each show then walks the list and loads the
 * matching layouts.
 */
#include "services/placement/ServicePlacements.h"

#include <algorithm>
#include <vector>

#include "core/assets/AssetsManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"

namespace {

std::vector<ServicePlacements::Placement>& All() {
    // Built at the first call, so the list is ready even for an Add made during static
    // initialisation.
    static std::vector<ServicePlacements::Placement> placements;
    return placements;
}

}  // namespace

void ServicePlacements::Add(Placement placement) {
    auto& all = All();
    const bool known = std::any_of(all.begin(), all.end(), [&](const Placement& p) {
        return p.window == placement.window && p.anchor == placement.anchor && p.layout == placement.layout;
    });
    if (!known) all.push_back(std::move(placement));
    // A second add of the same listener is ignored; a window manager made again gets it anew.
    WindowManager::inst().OnShow.Add(&ServicePlacements::OnWindowShow);
}

void ServicePlacements::OnWindowShow(Window* window) {
    if (!window) return;
    for (const Placement& placement : All()) {
        if (window->ClassName() != placement.window) continue;
        engine::Transform* anchor = window->transform()->Find(placement.anchor);
        if (!anchor) {
            engine::LogError("ServicePlacements: " + placement.window + " has no " + placement.anchor);
            continue;
        }
        // Anchors are filled once: of two placements with the same window and anchor, the first
        // loaded takes it and the second is skipped.
        if (anchor->childCount() > 0) continue;
        if (!AssetsManager::inst().Load<engine::GameObject>(placement.layout, true, anchor))
            engine::LogError("ServicePlacements: no layout " + placement.layout);
    }
}
