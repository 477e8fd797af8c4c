#pragma once
// Base of every screen: the component on the root object of a window layout. A window is open while it is
// in WindowManager's list (isShowing, object active); Show and Hide are the only changes of that state.
//
// Hooks, in the order they can run: DoInit once when the component is created (after contentPanel was
// looked up; binding halves find their children by path here), DoTop whenever it becomes the top window,
// DoShow after Show put it on top, DoHide after Hide took it out, DoPauseKey on the back key while it is
// the top window (the base hides it), DoApplicationFocus on every focus change, DoDestroy when its object
// is destroyed. Show: isShowing, activate, WindowManager::AddWindow (DoTop, OnTop, the manager's OnShow and
// OnTop), DoShow, OnShow. Hide: isShowing off, deactivate, WindowManager::RemoveWindow (the manager's OnHide,
// the new top's DoTop and OnTop), DoHide, OnHide.
//
// Each class has one instance, built on first use by Inst<T>() from the packaged layout named after the
// class in lower case (WindowManager::LayoutPathOf), under WindowManager.parent, and built again after its
// object was destroyed:
//   class MainPanel : public Window { ENGINE_COMPONENT(MainPanel)
//   public: static MainPanel* inst() { return Window::Inst<MainPanel>(); } };

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/input/UIEventTriggerListener.h"
#include "ui/window/WindowManager.h"
#include "ui/transition/WindowTransformManager.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class Image;
class RawImage;
class Sprite;
class Text;
class Texture;
}  // namespace engine

class ZinClickComponentOG;
class ZinPanel;

class Window : public engine::Component {
    ENGINE_COMPONENT(Window)

public:
    engine::Event<> OnShow;
    engine::Event<> OnHide;
    engine::Event<> OnTop;
    // The ZinPanel on the window's own object; slides move it. Null when the layout has none.
    engine::Ref<ZinPanel> contentPanel;
    // Sort order given by the stack.
    int depth = 0;
    bool isShowing = false;
    // Every canvas below the window gets depth + 1 (set in a layout only).
    bool HasChildCanvas = false;
    engine::Event<int> OnDepthChange;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;

    // The single live instance of T, built when there is none (see the header comment).
    template <typename T>
    static T* Inst();

    void Show();
    void Hide();
    // Opens with the slide-in of that kind (Show at once for the first window); onEnd may be empty.
    void ShowByTransform(std::function<void()> onEnd, WindowTransformManager::TransformType tfType =
                                                          WindowTransformManager::TransformType::LeftToRight);
    // Closes with the slide-out when this is the top window over another, hiding at the slide's end and then
    // running onEnd; otherwise hides and runs onEnd at once.
    void HideByTransform(std::function<void()> onEnd, WindowTransformManager::TransformType tfType =
                                                          WindowTransformManager::TransformType::LeftToRight);
    bool isTop() const;

    // The back key, while this is the top window.
    virtual void DoPauseKey() { Hide(); }

    // DoTop, then OnTop.
    void NotifyOnTop();
    // Applies the canvas set-up and the depth again.
    void FreshDepth();

    // Null-safe helpers.
    static void SetActive(engine::GameObject* go, bool active);
    static void SetActive(engine::Component* com, bool active);
    static void SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    static void SetText(engine::Text* text, int value);
    // An empty text for none.
    static void SetText(engine::Text* text, const std::string& value);
    static void SetTexture(engine::RawImage* rawImage, std::shared_ptr<engine::Texture> texture);
    // Replaces the click callback of the object's UIEventTriggerListener (added when missing).
    static void SetOnClick(engine::GameObject* go, std::function<void(engine::GameObject*)> onClick);
    static void SetOnClick(engine::Component* com, std::function<void(engine::GameObject*)> onClick);
    // Replaces the click component's OnClick with one that runs action; the seconds are not used.
    static void SetOnClick(ZinClickComponentOG* click, std::function<void()> action);
    static void SetOnClick(ZinClickComponentOG* click, std::function<void()> action, float seconds);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

protected:
    friend class WindowManager;

    virtual void DoApplicationFocus() {}
    // Preloads the class's own layout (no instance); nothing calls it here.
    virtual void ReLoad() {}
    virtual void DoInit() {}
    virtual void DoShow() {}
    virtual void DoHide() {}
    virtual void DoTop() {}
    virtual void DoDestroy() {}

private:
    // The window's canvas (added with override sorting when missing) and raycaster; sort order = depth.
    void ApplyCanvas();
};

template <typename T>
T* Window::Inst() {
    static_assert(std::is_base_of_v<Window, T>, "Window::Inst needs a window class");
    Window* w = WindowManager::inst().GetOrCreate(T::kClassName, [](engine::GameObject* go) -> Window* {
        // A layout that carries its own component keeps it (the advert window, whose Init is then called).
        if (T* own = go->GetComponent<T>()) {
            if constexpr (requires(T & t) { t.Init(); }) {
                if (T::kClassName == std::string_view("InterNewInterAdWindow")) own->Init();
            }
            return own;
        }
        return go->template AddComponent<T>();
    });
    return static_cast<T*>(w);
}
