/*
 * Turns the screen to suit the open windows. Two start-up slots prepare it: one calls Init, which
 * loads the table's rows and subscribes to window show and hide, the other adds fixed names to the
 * same lists. From then on each show or hide runs OnWindowChange, where Decide picks a direction
 * from the window stack and Apply turns the screen if it differs.
 */
#include "ui/transition/WindowDirSetMgr.h"

#include <algorithm>

#include "core/entry/ProjectEntry.h"
#include "core/entry/StartupSteps.h"
#include "core/table/WindowDirSetting.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/render/Screen.h"
#include "ui/window/UIManager.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"

using engine::ScreenOrientation;

bool WindowDirSetMgr::IsMatch = false;
float WindowDirSetMgr::MatchLandscape = 1.0f;
float WindowDirSetMgr::MatchPortrait = 0.0f;

namespace {

bool Holds(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The entry's start-up: orientation control on, landscape turned left, landscape by default; then the
// four windows the app knows the orientation of.
const bool kInitSlot = StartupSteps::Fill("WindowDirSetMgr::Init", [](ProjectEntry&) {
    WindowDirSetMgr::inst().Init(true, false, WindowDirSetMgr::WindowDir::Landscape);
});
const bool kAddSlot = StartupSteps::Fill("WindowDirSetMgr::Add", [](ProjectEntry&) {
    auto& mgr = WindowDirSetMgr::inst();
    mgr.Add(WindowDirSetMgr::WindowDir::Landscape, "MainPanel");
    mgr.Add(WindowDirSetMgr::WindowDir::Landscape, "GamePanel");
    mgr.Add(WindowDirSetMgr::WindowDir::Landscape, "PassWindow");
    mgr.Add(WindowDirSetMgr::WindowDir::Portrait, "TavoBookWindow");
});

}  // namespace

engine::CanvasScaler* WindowDirSetMgr::Scaler() {
    // Looked up on first use and again for as long as the kept reference is empty, so callers must
    // still check for null.
    if (!_canvasScaler) _canvasScaler = UIManager::inst().scaler.Get();
    return _canvasScaler.Get();
}

void WindowDirSetMgr::Init(bool isNeedSetScreenDir, bool isRight_, WindowDir defaultDir) {
    IsNeedSetScreenDir = isNeedSetScreenDir;
    isRight = isRight_;
    // Returning here leaves show and hide unsubscribed, so nothing reaches Apply, although Add can
    // still fill the lists.
    if (!isNeedSetScreenDir) return;
    // Only the scaler is set for defaultDir; the screen itself is not turned until a window event.
    if (IsMatch) {
        if (engine::CanvasScaler* s = Scaler()) {
            if (defaultDir == WindowDir::Portrait) s->matchWidthOrHeight = MatchPortrait;
            if (defaultDir == WindowDir::Landscape) s->matchWidthOrHeight = MatchLandscape;
        }
    }
    // Rows are appended without the duplicate check of Add; a repeated name does no harm, since
    // the lists are only searched. Rows with another dir value are ignored.
    for (const auto& row : WindowDirSettingList::inst().list) {
        if (row->dir == 1) protraitWindows.push_back(row->window);
        if (row->dir == 2) landscapeWindows.push_back(row->window);
    }
    WindowManager& wm = WindowManager::inst();
    wm.OnShow.Add(this, &WindowDirSetMgr::OnWindowChange);
    wm.OnHide.Add(this, &WindowDirSetMgr::OnWindowChange);
}

void WindowDirSetMgr::Add(WindowDir dir, std::string_view winName) {
    if (winName.empty()) return;
    std::vector<std::string>* list = dir == WindowDir::Portrait    ? &protraitWindows
                                     : dir == WindowDir::Landscape ? &landscapeWindows
                                                                   : nullptr;
    // The check covers the one list only, so a name may stand in both; Decide then answers
    // Portrait because it looks there first.
    if (!list || Holds(*list, winName)) return;
    list->emplace_back(winName);
}

WindowDirSetMgr::WindowDir WindowDirSetMgr::Decide() const {
    const auto& windows = WindowManager::inst().GetWindows();
    // The last entry is the topmost window. An unlisted popup over a landscape window is passed
    // over, and the answer is Landscape.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        Window* w = it->Get();
        if (!w) continue;
        std::string_view name = w->ClassName();
        if (Holds(protraitWindows, name)) return WindowDir::Portrait;
        if (Holds(landscapeWindows, name)) return WindowDir::Landscape;
    }
    return WindowDir::None;
}

void WindowDirSetMgr::OnWindowChange(Window*) {
    Apply(Decide());
}

// None matches neither branch, so the screen keeps its orientation.
void WindowDirSetMgr::Apply(WindowDir dir) {
    if (dir == WindowDir::Portrait) {
        // The scaler's match is written only together with a turn; a screen already in the right
        // orientation leaves it untouched.
        if (engine::Screen::orientation() != ScreenOrientation::Portrait) {
            engine::Screen::SetOrientation(ScreenOrientation::Portrait);
            if (IsMatch) {
                if (engine::CanvasScaler* s = Scaler()) s->matchWidthOrHeight = MatchPortrait;
            }
        }
    } else if (dir == WindowDir::Landscape) {
        ScreenOrientation target = isRight ? ScreenOrientation::LandscapeRight : ScreenOrientation::LandscapeLeft;
        if (engine::Screen::orientation() != target) {
            engine::Screen::SetOrientation(target);
            if (IsMatch) {
                if (engine::CanvasScaler* s = Scaler()) s->matchWidthOrHeight = MatchLandscape;
            }
        }
    }
}
