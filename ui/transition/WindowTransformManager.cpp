/*
 * Runs window slides and keeps an input blocker up while any is under way. PlayTransform and
 * PlayTransformHide pick a transition, which calls back into StartSlide; that records the slide
 * and starts Run, a routine that waits a frame, starts the tween and watches it. A slide ends
 * through Finish, whether the tween completed, something broke or CompleteSlidesOf cut it short.
 * Init must come first, since it finds the blocker and fills the transition lists.
 */
#include "ui/transition/WindowTransformManager.h"

#include <algorithm>

#include "core/entry/ThreadAsynManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "ui/transition/WindowTf_Move.h"
#include "ui/transition/WindowTf_MoveHide.h"
#include "ui/window/ZinPanel.h"
#include "ui/tween/ZinTweenPos.h"

using engine::Vector3;

// State of one slide, shared by slides_, the routine and the tween's callback, so it lives as long
// as one of them needs it. The done flag lets the first of them to finish win.
struct WindowTransformManager::Slide {
    engine::Ref<Window> win;
    bool hide = false;
    Vector3 from;
    Vector3 to;
    float duration = 0.3f;
    std::function<void()> onEnd;
    engine::Ref<ZinPanel> panel;
    engine::Ref<ZinTweenPos> tween;
    bool done = false;
};

WindowTransformManager::WindowTransformManager() = default;
WindowTransformManager::~WindowTransformManager() = default;

void WindowTransformManager::Init(engine::GameObject* root) {
    engine::Transform* top = root ? root->transform()->Find("top") : nullptr;
    topGo = top ? top->gameObject() : nullptr;
    UtilsGameObject::SetActive(topGo.Get(), false);
    constexpr float kWidth = 1080.0f;  // the UI reference width
    tfs.clear();
    tfsHide.clear();
    // The position in each list is the numeric TransformType. Entry 0 comes in from the left (x
    // from -1080 to 0) and hides to the right (0 to 1080); entry 1 does the reverse.
    tfs.push_back(std::make_unique<WindowTf_Move>(Vector3{-kWidth, 0, 0}, Vector3{0, 0, 0}));
    tfs.push_back(std::make_unique<WindowTf_Move>(Vector3{kWidth, 0, 0}, Vector3{0, 0, 0}));
    tfsHide.push_back(std::make_unique<WindowTf_MoveHide>(Vector3{0, 0, 0}, Vector3{kWidth, 0, 0}));
    tfsHide.push_back(std::make_unique<WindowTf_MoveHide>(Vector3{0, 0, 0}, Vector3{-kWidth, 0, 0}));
}

void WindowTransformManager::PlayTransform(Window* win, std::function<void()> onEnd, TransformType tfType) {
    // The unsigned cast turns a negative value into a huge one, so one comparison catches both
    // ends. A type without an entry shows the window without a slide, and the end action still
    // runs.
    const auto index = static_cast<std::size_t>(tfType);
    if (index >= tfs.size()) {
        if (UtilsGameObject::Alive(win)) win->Show();
        if (onEnd) onEnd();
        return;
    }
    tfs[index]->Play(win, std::move(onEnd));
}

void WindowTransformManager::PlayTransformHide(Window* win, std::function<void()> onEnd, TransformType tfType) {
    const auto index = static_cast<std::size_t>(tfType);
    if (index >= tfsHide.size()) {
        if (UtilsGameObject::Alive(win)) win->Hide();
        if (onEnd) onEnd();
        return;
    }
    tfsHide[index]->Play(win, std::move(onEnd));
}

bool WindowTransformManager::IsSliding(const Window* win) const {
    // A slide counts from StartSlide on, so this is already true during the frame before the panel
    // moves.
    return std::any_of(slides_.begin(), slides_.end(),
                       [win](const auto& s) { return !s->done && s->win.Get() == win; });
}

void WindowTransformManager::SetBlocker(bool shown) {
    UtilsGameObject::SetActive(topGo.Get(), shown);
}

engine::RoutineHandle WindowTransformManager::StartSlide(Window* win, bool hide, Vector3 from, Vector3 to,
                                                         float duration, std::function<void()> onEnd) {
    auto slide = std::make_shared<Slide>();
    slide->win = win;
    slide->hide = hide;
    slide->from = from;
    slide->to = to;
    slide->duration = duration;
    slide->onEnd = std::move(onEnd);
    // Recorded before the blocker and the routine, so that Finish can remove it even if the slide
    // ends at once.
    slides_.push_back(slide);
    SetBlocker(true);
    ThreadAsynManager* host = ThreadAsynManager::inst();
    engine::RoutineHandle handle;
    if (host) handle = host->StartRoutine(Run(slide));
    // Without a running routine nothing would end the slide and the blocker would stay up, so it
    // is finished here.
    if (!handle && !slide->done) {
        engine::LogError("WindowTransformManager: no routine host; the slide ends at once");
        Finish(slide, true);
    }
    return handle;
}

engine::Routine WindowTransformManager::Run(std::shared_ptr<Slide> slide) {
    co_await engine::NextFrame{};
    // CompleteSlidesOf may have ended the slide during the frame's wait.
    if (slide->done) co_return;
    WindowTransformManager& tm = inst();
    Window* win = slide->win.Get();
    if (!win) {
        engine::LogWarning("WindowTransformManager: the sliding window was destroyed");
        tm.Finish(slide, true);
        co_return;
    }
    // Takes back the top place that WindowTf_Move gave to the previous window for this frame.
    if (!slide->hide) WindowManager::inst().SetTopUnExcuteShowTop(win);
    ZinPanel* panel = win->contentPanel.Get();
    if (!panel) {
        engine::LogWarning(engine::Concat("WindowTransformManager: ", win->ClassName(), " has no ZinPanel to slide"));
        tm.Finish(slide, true);
        co_return;
    }
    slide->panel = panel;
    if (!panel->gameObject()->activeInHierarchy()) {
        tm.Finish(slide, true);  // closed meanwhile: nothing would move it
        co_return;
    }
    // Puts the panel at its start now, without relying on the tween's first step to do so.
    panel->transform()->SetLocalPosition(slide->from);
    // The callback passes early as false: the tween has run its course, so Finish neither stops it
    // nor places the panel.
    slide->tween = ZinTweenPos::To(
        panel->gameObject(), slide->from, slide->to, slide->duration,
        [slide](ZinTweenBase*) { inst().Finish(slide, false); }, 0.0f, ZinTweenBase::SpaceType::Local,
        ZinTweenBase::EaseType::Line);
    // Watches for a slide that can no longer end by itself: its window destroyed or closed, its tween gone.
    while (!slide->done) {
        co_await engine::NextFrame{};
        if (slide->done) break;
        ZinTweenPos* tw = slide->tween.Get();
        if (!slide->win) engine::LogWarning("WindowTransformManager: the sliding window was destroyed");
        // Finish sets done, which also ends the loop. A tween that ended normally has set done
        // through its callback, and the check above leaves before this test.
        if (!slide->win || !tw || !tw->isActiveAndEnabled() || !tw->isPlaying()) tm.Finish(slide, true);
    }
}

void WindowTransformManager::CompleteSlidesOf(const Window* win) {
    if (!win) return;
    // Works on a copy, because Finish erases from slides_ and an end action may add to it. The
    // done check in the loop skips slides that such an action has already ended.
    auto running = slides_;
    for (const auto& s : running)
        if (!s->done && s->win.Get() == win) Finish(s, true);
}

void WindowTransformManager::Finish(const std::shared_ptr<Slide>& slide, bool early) {
    if (slide->done) return;
    // Set before anything else, so a second call, for example from the tween's callback while it
    // is being stopped, returns at once.
    slide->done = true;
    std::erase(slides_, slide);
    if (early) {
        if (ZinTweenPos* tw = slide->tween.Get()) tw->Stop();
        // A slide cut short leaves the panel where its slide ends, so no window stays open off-screen.
        Window* win = slide->win.Get();
        // Before Run has stored the panel, the window's own content panel is used, so a slide cut
        // short in its first frame still ends in place.
        ZinPanel* panel = slide->panel ? slide->panel.Get() : (win ? win->contentPanel.Get() : nullptr);
        if (panel) panel->transform()->SetLocalPosition(slide->to);
    }
    // With two slides running, the first to end leaves the blocker up for the other.
    if (slides_.empty()) SetBlocker(false);
    if (slide->hide) {
        Window* win = slide->win.Get();
        // The window may have been closed during the slide; it is not hidden a second time.
        if (win && win->isShowing) win->Hide();
    }
    // Runs last, when the slide is off the list and the window hidden, so the end action may start
    // a new slide, which raises the blocker again.
    auto onEnd = std::move(slide->onEnd);
    if (onEnd) onEnd();
}
