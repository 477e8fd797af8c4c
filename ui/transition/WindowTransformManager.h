#pragma once
// The window slides: a window enters from the left or right edge and leaves toward the other, with an input
// blocker (the UI root's "top" layer) over the whole UI while any slide runs. Four slides, built by Init:
//   slide-in  LeftToRight (-1080, 0, 0) -> 0     RightToLeft (1080, 0, 0) -> 0
//   slide-out LeftToRight 0 -> (1080, 0, 0)      RightToLeft 0 -> (-1080, 0, 0)
// each 0.3 s, linear, on the window's content panel (its ZinPanel) in local space. The one-frame wait before
// a slide moves is a routine on ThreadAsynManager.
//
// Every started slide keeps its own window, tween and end action, and its end action runs exactly once: a
// new slide on a window that is sliding first completes the running one; a slide whose window was destroyed,
// hidden meanwhile or has no content panel still shows or hides it, drops its blocker and runs its end
// action (logged when something is missing).

#include <functional>
#include <memory>
#include <vector>

#include "core/entry/SingerObject.h"
#include "engine/base/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

class Window;
class WindowTf_Move;
class WindowTf_MoveHide;
class ZinTweenPos;

class WindowTransformManager : public SingerObject<WindowTransformManager> {
public:
    enum class TransformType { LeftToRight = 0, RightToLeft = 1 };

    // The input blocker: the UI root's "top" child; null without one (slides still run).
    engine::Ref<engine::GameObject> topGo;
    std::vector<std::unique_ptr<WindowTf_Move>> tfs;
    std::vector<std::unique_ptr<WindowTf_MoveHide>> tfsHide;

    WindowTransformManager();
    ~WindowTransformManager();

    // Finds the blocker under root and hides it; builds the four slides.
    void Init(engine::GameObject* root);
    // The slide-in of that kind; a kind outside the slides shows the window and runs onEnd at once.
    void PlayTransform(Window* win, std::function<void()> onEnd, TransformType tfType);
    // The slide-out of that kind (hide at its end, then onEnd); outside the slides: hide and onEnd at once.
    void PlayTransformHide(Window* win, std::function<void()> onEnd, TransformType tfType);

    // Slides running now.
    int slideCount() const { return static_cast<int>(slides_.size()); }
    bool IsSliding(const Window* win) const;

    // For the slides: starts one under the blocker (hide: a slide-out); returns its routine.
    engine::RoutineHandle StartSlide(Window* win, bool hide, engine::Vector3 from, engine::Vector3 to, float duration,
                                     std::function<void()> onEnd);
    // Ends every running slide of the window at once, as if its tween had reached the end.
    void CompleteSlidesOf(const Window* win);

private:
    struct Slide;
    void Finish(const std::shared_ptr<Slide>& slide, bool early);
    void SetBlocker(bool shown);
    static engine::Routine Run(std::shared_ptr<Slide> slide);

    std::vector<std::shared_ptr<Slide>> slides_;
};
