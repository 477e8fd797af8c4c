#pragma once
// The stack of open windows: index 0 is the bottom, the last entry the top window. Adding a window puts it
// on top and renumbers the sort depths from the bottom (StartDepth + 1, then DepthPerWindow apart: 101, 121,
// 141... under the UI root); removing one does not renumber, so the others keep their orders. A window whose
// object was destroyed while open stays in the list as a dead entry, which counts as absent.
//
// It also keeps each window class's single instance (see Window::Inst).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class Window;

class WindowManager : public SingerObject<WindowManager> {
public:
    engine::Event<Window*> OnTop;
    engine::Event<Window*> OnShow;
    engine::Event<Window*> OnHide;
    // UIManager::Init sets 100.
    int StartDepth = 10;
    int DepthPerWindow = 20;
    std::vector<engine::Ref<Window>> windows;
    // The "windows" layer; every window instance is created and kept under it.
    engine::Ref<engine::GameObject> parent;

    // Puts win on top (moving it there when open), under parent, renumbers the depths, then runs win's
    // DoTop and OnTop, this manager's OnShow(win) and OnTop(win). Null is ignored.
    void AddWindow(Window* win);
    // The same list change, re-parenting and renumbering, without hooks or events.
    void SetTopUnExcuteShowTop(Window* win);
    // Takes win out of the list (when there), raises OnHide(win), then gives the remaining top window its
    // DoTop, OnTop and this manager's OnTop. No renumbering.
    void RemoveWindow(Window* win);

    // The last window of the list; null when none is open (or the last entry died).
    Window* topWindow() const;
    int WindowCount() const { return static_cast<int>(windows.size()); }
    // Null outside the list.
    Window* GetWindow(int index) const;
    const std::vector<engine::Ref<Window>>& GetWindows() const { return windows; }

    // An open, showing window of exactly that class (a subclass does not count).
    template <typename T>
    bool IsWindowShowing() const {
        return IsShowingExactly(T::kClassName);
    }
    template <typename T>
    bool IsWindowTop() const {
        return IsTopExactly(T::kClassName);
    }
    bool IsShowingExactly(std::string_view className) const;
    bool IsTopExactly(std::string_view className) const;

    // Renumbers every live entry from the bottom (the list index is also its child order under parent).
    void FreshDepth();

    // The live instance of a window class, built from its layout when there is none (see Window::Inst).
    using Attach = Window* (*)(engine::GameObject* instance);
    Window* GetOrCreate(std::string_view className, Attach attach);
    // The packaged layout of a window class: the class name in lower case, or the exception's.
    static std::string LayoutPathOf(std::string_view className);

private:
    void PutOnTop(Window* win);

    std::map<std::string, engine::Ref<Window>, std::less<>> instances_;
};
