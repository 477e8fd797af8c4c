#pragma once
// Screen orientation per window: after every window show and hide it walks the open windows from the top
// down and turns the screen to the orientation of the first one listed (a class listed both ways counts as
// portrait); with none listed it leaves the screen as it is. Lists hold plain class names ("MainPanel") and
// only grow: the entry's Add calls and the "table/WindowDirSetting" rows (1 portrait, 2 landscape).

#include <string>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class CanvasScaler;
}

class Window;

class WindowDirSetMgr : public SingerObject<WindowDirSetMgr> {
public:
    enum class WindowDir { None = 0, Portrait = 1, Landscape = 2 };

    // Switching the scaler's match per orientation; off in this app.
    static bool IsMatch;
    static float MatchLandscape;
    static float MatchPortrait;

    bool IsNeedSetScreenDir = false;
    // Landscape turned right when set, turned left otherwise.
    bool isRight = false;
    std::vector<std::string> protraitWindows;
    std::vector<std::string> landscapeWindows;
    engine::Ref<engine::CanvasScaler> _canvasScaler;

    // Without isNeedSetScreenDir the orientation is never touched. Otherwise the table's rows join the lists
    // and every window show and hide re-decides.
    void Init(bool isNeedSetScreenDir, bool isRight, WindowDir defaultDir);
    // Ignores an empty name, a direction other than Portrait or Landscape, and a name already in that list.
    void Add(WindowDir dir, std::string_view winName);

    // The orientation the open windows ask for (None when no listed window is open).
    WindowDir Decide() const;

private:
    void OnWindowChange(Window* win);
    void Apply(WindowDir dir);
    engine::CanvasScaler* Scaler();
};
