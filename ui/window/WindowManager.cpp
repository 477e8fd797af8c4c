/*
 * Keeps the stack of open windows and builds each window class's instance on demand. The list runs
 * from bottom to top, and its order decides both the sibling index and the depth. AddWindow and
 * RemoveWindow change the list first and then tell the windows and listeners, while
 * SetTopUnExcuteShowTop skips that telling. GetOrCreate works apart from the stack: it loads a
 * layout, attaches the window component and leaves the object inactive until Show adds it.
 */
#include "ui/window/WindowManager.h"

#include <algorithm>
#include <cctype>

#include "core/assets/AssetsManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/Instantiate.h"
#include "ui/window/Window.h"

using engine::GameObject;

namespace {

struct LayoutException {
    std::string_view className;
    std::string_view path;
};

// Classes whose layout is not their lower-case name at the root of the content.
constexpr LayoutException kLayoutExceptions[] = {
    {"ParentCenterEnterWindow", "UI/Window/parentcenterenterwindow"},
    {"OGUnitDrawWindow", "alphabetdrawwindow"},
    {"EnglishWordSelectWindow", "alphabetselectwindow"},
    {"NumberSelectWindow", "alphabetselectwindow"},
    {"PlayRuleOgOgWindow", "playruleogwindow"},
    {"MoreGameWindow", "morewindow"},
    {"InterNewInterAdWindow", "interAdWindow"},
};

}  // namespace

std::string WindowManager::LayoutPathOf(std::string_view className) {
    // An exception's path is returned as written, case included; other names are lower-cased, so
    // "MainPanel" gives "mainpanel" while "MoreGameWindow" gives "morewindow".
    for (const auto& e : kLayoutExceptions)
        if (e.className == className) return std::string(e.path);
    std::string path(className);
    // tolower needs a value in the unsigned char range, which a negative char would break.
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path;
}

void WindowManager::PutOnTop(Window* win) {
    // Removing it first keeps one entry per window: with A, B, C open, adding A gives B, C, A.
    std::erase_if(windows, [win](const engine::Ref<Window>& w) { return w.Get() == win; });
    windows.emplace_back(win);
    // Keeps its local position and scale and takes the layer's object layer.
    GameObject* go = win->gameObject();
    if (GameObject* p = parent.Get()) {
        if (go->parentObject() != p) {
            UtilsGameObject::SetParent(go, p, true, false);
        } else {
            go->SetLayer(p->layer());
        }
    }
    FreshDepth();
}

void WindowManager::AddWindow(Window* win) {
    if (!UtilsGameObject::Alive(win)) return;
    PutOnTop(win);
    win->DoTop();
    win->OnTop.Invoke();
    OnShow.Invoke(win);
    OnTop.Invoke(win);
}

void WindowManager::SetTopUnExcuteShowTop(Window* win) {
    if (!UtilsGameObject::Alive(win)) return;
    PutOnTop(win);
}

void WindowManager::RemoveWindow(Window* win) {
    if (!UtilsGameObject::Alive(win)) return;
    // A window that is not in the list still gets its OnHide event. The others keep their depths,
    // since their order stays the same.
    std::erase_if(windows, [win](const engine::Ref<Window>& w) { return w.Get() == win; });
    OnHide.Invoke(win);
    if (Window* top = topWindow()) {
        // Runs even when the removed window was not on top, so DoTop can be called again on the
        // same window.
        top->DoTop();
        top->OnTop.Invoke();
        OnTop.Invoke(top);
    }
}

Window* WindowManager::topWindow() const {
    return windows.empty() ? nullptr : windows.back().Get();
}

Window* WindowManager::GetWindow(int index) const {
    if (index < 0 || index >= WindowCount()) return nullptr;
    return windows[static_cast<std::size_t>(index)].Get();
}

bool WindowManager::IsShowingExactly(std::string_view className) const {
    for (const auto& ref : windows) {
        Window* w = ref.Get();
        if (w && w->isShowing && w->ClassName() == className) return true;
    }
    return false;
}

bool WindowManager::IsTopExactly(std::string_view className) const {
    Window* top = topWindow();
    return top && top->ClassName() == className;
}

void WindowManager::FreshDepth() {
    // With StartDepth 100 the first window gets 101 and the next 101 + DepthPerWindow. That step
    // is the room a window has for child canvases and UIDepthCtrl units before they reach the next
    // window's depth.
    int running = StartDepth + 1;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        Window* w = windows[i].Get();
        if (!w) continue;  // a dead entry takes no depth, but later entries keep their list index as order
        w->depth = running;
        w->transform()->SetSiblingIndex(static_cast<int>(i));
        running = w->depth + DepthPerWindow;
        w->ApplyCanvas();
    }
}

Window* WindowManager::GetOrCreate(std::string_view className, Attach attach) {
    auto it = instances_.find(className);
    // An entry outlives its window, so a dead reference falls through to a rebuild and is replaced
    // below.
    if (it != instances_.end()) {
        if (Window* live = it->second.Get()) return live;
    }
    engine::Transform* under = parent ? parent->transform() : nullptr;
    const std::string path = LayoutPathOf(className);
    GameObject* source = AssetsManager::inst().Load<GameObject>(path, false);
    GameObject* go = nullptr;
    if (source) {
        go = engine::Instantiate(source, under);
    } else {
        engine::LogError(
            engine::Concat("WindowManager: no layout \"", path, "\" for ", className, "; the window is empty"));
        go = GameObject::Create(std::string(className), under);
        if (go) {
            auto* rt = go->AddComponent<engine::RectTransform>();
            // Anchors from 0 to 1 with no size delta stretch the empty window over its parent.
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetSizeDelta({0, 0});
        }
    }
    if (!go) return nullptr;  // no active scene (logged by the scene)
    Window* win = attach(go);
    // Built closed: it opens with Show.
    go->SetActive(false);
    if (it != instances_.end()) {
        it->second = win;
    } else {
        instances_.emplace(std::string(className), win);
    }
    return win;
}
