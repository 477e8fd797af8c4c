/*
 * Carries out a window's open and close steps and keeps its canvas in line with the depth the
 * stack gives it. Show and Hide switch the state flag and the object first, then let WindowManager
 * change the stack, and run the window's own hook and event last. WindowManager answers a new
 * order through ApplyCanvas, which sets the sort orders and passes the depth to the OnDepthChange
 * listeners.
 */
#include "ui/window/Window.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/UtilsOrielUI.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/ZinPanel.h"

using engine::GameObject;

namespace {

const bool kRegistered =
    engine::RegisterComponent<Window>([](auto& type) { type.Field("HasChildCanvas", &Window::HasChildCanvas); });

}  // namespace

void Window::Awake() {
    contentPanel = GetComponent<ZinPanel>();
    DoInit();
}

void Window::OnDestroy() {
    DoDestroy();
}

void Window::OnApplicationFocus(bool) {
    DoApplicationFocus();
}

void Window::Show() {
    isShowing = true;
    gameObject()->SetActive(true);
    // The depth is set during this call, so DoShow and the OnShow listeners already see the new
    // one.
    WindowManager::inst().AddWindow(this);
    DoShow();
    OnShow.Invoke();
}

void Window::Hide() {
    // Cleared before RemoveWindow, so the next window's DoTop no longer finds this one showing.
    isShowing = false;
    gameObject()->SetActive(false);
    WindowManager::inst().RemoveWindow(this);
    DoHide();
    OnHide.Invoke();
}

void Window::ShowByTransform(std::function<void()> onEnd, WindowTransformManager::TransformType tfType) {
    WindowTransformManager::inst().PlayTransform(this, std::move(onEnd), tfType);
}

void Window::HideByTransform(std::function<void()> onEnd, WindowTransformManager::TransformType tfType) {
    WindowManager& wm = WindowManager::inst();
    if (isTop() && wm.WindowCount() > 1) {
        WindowTransformManager::inst().PlayTransformHide(this, std::move(onEnd), tfType);
        return;
    }
    Hide();
    // Runs after Hide, so onEnd sees the window already out of the stack.
    if (onEnd) onEnd();
}

bool Window::isTop() const {
    return WindowManager::inst().topWindow() == this;
}

void Window::NotifyOnTop() {
    DoTop();
    OnTop.Invoke();
}

void Window::FreshDepth() {
    ApplyCanvas();
}

void Window::ApplyCanvas() {
    GameObject* go = gameObject();
    engine::Canvas* c = canvas.Get();
    if (!c) c = go->GetComponent<engine::Canvas>();
    if (!c) {
        // Override sorting is switched on only for a canvas added here; one from the layout keeps
        // its own setting.
        c = go->AddComponent<engine::Canvas>();
        c->SetOverrideSorting(true);
    }
    canvas = c;
    engine::GraphicRaycaster* ray = _graphicRaycaster.Get();
    if (!ray) ray = go->GetComponent<engine::GraphicRaycaster>();
    if (!ray) ray = go->AddComponent<engine::GraphicRaycaster>();
    _graphicRaycaster = ray;
    c->SetSortingOrder(depth);
    if (HasChildCanvas) {
        // Inactive canvases are included, so one activated later already has its order.
        for (engine::Canvas* child : go->GetComponentsInChildren<engine::Canvas>(true))
            child->SetSortingOrder(depth + 1);
    }
    // Sent on each call, even when the depth is unchanged; UIDepthCtrl sets its units from it.
    OnDepthChange.Invoke(depth);
}

void Window::SetActive(GameObject* go, bool active) {
    UtilsGameObject::SetActive(go, active);
}

void Window::SetActive(engine::Component* com, bool active) {
    UtilsGameObject::SetActive(com, active);
}

void Window::SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    UtilsOrielUI::SetSprite(image, std::move(sprite));
}

void Window::SetText(engine::Text* text, int value) {
    UtilsOrielUI::SetText(text, value);
}

void Window::SetText(engine::Text* text, const std::string& value) {
    UtilsOrielUI::SetText(text, value);
}

void Window::SetTexture(engine::RawImage* rawImage, std::shared_ptr<engine::Texture> texture) {
    UtilsOrielUI::SetTexture(rawImage, std::move(texture));
}

void Window::SetOnClick(GameObject* go, std::function<void(GameObject*)> onClick) {
    UtilsOrielUI::SetOnClick(go, std::move(onClick));
}

void Window::SetOnClick(engine::Component* com, std::function<void(GameObject*)> onClick) {
    UtilsOrielUI::SetOnClick(com, std::move(onClick));
}

void Window::SetOnClick(ZinClickComponentOG* click, std::function<void()> action) {
    if (!UtilsGameObject::Alive(click)) return;
    // Wrapped because OnClick passes the object while action takes nothing; an empty action makes
    // the click do nothing instead of throwing.
    click->OnClick = [action = std::move(action)](GameObject*) {
        if (action) action();
    };
}

void Window::SetOnClick(ZinClickComponentOG* click, std::function<void()> action, float) {
    SetOnClick(click, std::move(action));
}
