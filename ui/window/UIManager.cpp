/*
 * Loads the UI root, sets up its layers and hands its parts to the window, transition and message
 * box managers, then measures the screen. The start-up slot runs Init and connects the back key's
 * hooks to the window stack. Later measures go through Measure, which UIScreenWatcher calls when
 * ScreenChanged reports another size. The position helpers project through the root canvas's
 * camera and return world positions as they are when there is none. The guide targets form a
 * separate gate that CanMutually checks.
 */
#include "ui/window/UIManager.h"

#include "core/assets/AssetsManager.h"
#include "core/entry/ProjectEntry.h"
#include "core/entry/StartupSteps.h"
#include "engine/base/Log.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/transition/WindowTransformManager.h"
#include "ui/window/UIScreenWatcher.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"

using engine::GameObject;
using engine::Vector3;

float UIManager::scaleWorldPos = 1.0f;
float UIManager::scaleScreenToUI = 1.0f;

namespace {

// The entry's start-up slot, with the back key's view of the window stack and the message boxes.
const bool kSlot = StartupSteps::Fill("UIManager::Init", [](ProjectEntry&) {
    UIManager::inst().Init();
    ProjectEntry::Hooks& hooks = ProjectEntry::hooks();
    hooks.isShowingMsgBox = [] { return MessageBoxManager::inst().isShowingMsgBox(); };
    hooks.topWindowPauseKey = [] {
        if (Window* top = WindowManager::inst().topWindow()) top->DoPauseKey();
    };
});

GameObject* Child(GameObject* parent, std::string_view name) {
    engine::Transform* t = parent ? parent->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

UIManager::UIManager() {
    // The statics start over with the manager (a fresh process, or a test's reset).
    scaleWorldPos = 1.0f;
    scaleScreenToUI = 1.0f;
}

void UIManager::Init() {
    if (root) return;
    GameObject* r = AssetsManager::inst().Load<GameObject>("UI/UIEngine", true);
    // The root is stored only after a successful load, so a failed Init can be tried again.
    if (!r) {
        engine::LogError("UIManager: no UI root \"UI/UIEngine\"");
        return;
    }
    root = r;
    struct Layer {
        const char* name;
        DepthType depth;
    };
    const Layer layers[] = {{"guide", DepthType::Guide},
                            {"load", DepthType::Loading},
                            {"message", DepthType::Message},
                            {"top", DepthType::Top},
                            {"windows", DepthType::Windows}};
    for (const Layer& layer : layers) {
        GameObject* go = Child(r, layer.name);
        if (!go) continue;
        auto* c = mayComponent<engine::Canvas>(go);
        mayComponent<engine::GraphicRaycaster>(go);
        // Override sorting lets a nested canvas keep an order of its own instead of following the
        // root canvas.
        c->SetOverrideSorting(true);
        c->SetSortingOrder(static_cast<int>(layer.depth));
    }
    guideParent = Child(r, "guide");
    scaler = r->GetComponent<engine::CanvasScaler>();
    engine::DontDestroyOnLoad(r);

    WindowManager& wm = WindowManager::inst();
    // Window depths start one above this: with 100 here, the first window gets 101.
    wm.StartDepth = static_cast<int>(DepthType::Windows);
    wm.parent = Child(r, "windows");

    WindowTransformManager::inst().Init(r);
    MessageBoxManager::inst().Init(Child(r, "message"));

    canvas = r->GetComponent<engine::Canvas>();
    if (engine::Canvas* c = canvas.Get()) c->SetWorldCamera(engine::Camera::main());
    mayComponent<UIScreenWatcher>(r);
    // Measure comes last because it returns early without root and reads scaler and canvas, which
    // are set above.
    Measure();
}

void UIManager::Measure() {
    engine::GameObject* r = root.Get();
    if (!r) return;
    // ScreenChanged compares against these two, so it turns false again once they are stored.
    measuredWidth_ = engine::Screen::width();
    measuredHeight_ = engine::Screen::height();
    // The screen in UI units first reads the reference size, then the screen's shape at the reference width.
    if (engine::CanvasScaler* s = scaler.Get()) {
        w = s->referenceResolution.x;
        h = s->referenceResolution.y;
    }
    // Both getters read w and h, so they must run while these still hold the reference size. With
    // a reference of 1080 x 1920 and a 540 x 1200 screen, a match of 0.5 or less gives 1080 by
    // 1200 / (540 / 1080) = 2400; a higher match gives 540 / (1200 / 1920) = 864 by 1920.
    ScreenWidth = GetScreenWidth();
    ScreenHeight = GetScreenHeight();
    const float screenW = static_cast<float>(measuredWidth_);
    const float screenH = static_cast<float>(measuredHeight_);
    if (engine::Canvas* c = canvas.Get()) {
        if (c->renderMode() != engine::RenderMode::ScreenSpaceOverlay) scaleWorldPos = r->transform()->localScale().x;
        if (engine::CanvasScaler* s = scaler.Get()) {
            w = s->referenceResolution.x;
            // For the same sizes h becomes 1080 * 1200 / 540 = 2400, whichever side the scaler
            // matches.
            h = s->referenceResolution.x * screenH / screenW;
            // Fitted now rather than at the next frame's layout pass, so what is built in this frame fits.
            s->Handle();
        }
        c->UpdateRootRect();
    }
    // A screen 540 pixels wide gives 2, so a length of 100 pixels becomes 200 units.
    scaleScreenToUI = 1080.0f / screenW;
}

bool UIManager::ScreenChanged() const {
    return engine::Screen::width() != measuredWidth_ || engine::Screen::height() != measuredHeight_;
}

int UIManager::GetScreenWidth() const {
    const int screenW = engine::Screen::width();
    const engine::CanvasScaler* s = scaler.Get();
    if (!s) return screenW;
    // Matching the width pins it to the reference; otherwise the width follows from the scale of
    // the height.
    if (s->matchWidthOrHeight <= 0.5f) return static_cast<int>(w);
    return static_cast<int>(static_cast<float>(screenW) / (static_cast<float>(engine::Screen::height()) / h));
}

int UIManager::GetScreenHeight() const {
    const int screenH = engine::Screen::height();
    const engine::CanvasScaler* s = scaler.Get();
    if (!s) return screenH;
    if (s->matchWidthOrHeight > 0.5f) return static_cast<int>(h);
    return static_cast<int>(static_cast<float>(screenH) / (static_cast<float>(engine::Screen::width()) / w));
}

engine::Camera* UIManager::uiCamera() const {
    engine::Canvas* c = canvas.Get();
    if (!c || c->renderMode() == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return c->worldCamera();
}

float UIManager::GetUIDistanceByWorldPos(Vector3 pos1, Vector3 pos2) const {
    if (engine::Camera* cam = uiCamera()) {
        return Vector3::Distance(cam->WorldToScreenPoint(pos1), cam->WorldToScreenPoint(pos2));
    }
    return Vector3::Distance(pos1, pos2);
}

Vector3 UIManager::GetUIPositionByUIWorldPos(Vector3 pos) const {
    if (engine::Camera* cam = uiCamera()) return cam->WorldToScreenPoint(pos);
    return pos;
}

Vector3 UIManager::getUIPos(const engine::Camera* cam, Vector3 pos) {
    return cam ? cam->WorldToScreenPoint(pos) : pos;
}

engine::RenderMode UIManager::renderMode() const {
    engine::Canvas* c = canvas.Get();
    return c ? c->renderMode() : engine::RenderMode::ScreenSpaceOverlay;
}

bool UIManager::IsGuiding() const {
    return TargetMutually || TargetMutually2;
}

bool UIManager::CanMutually(const GameObject* go) const {
    if (!IsGuiding()) return true;
    // Without this check a null go would match a target that is not set.
    if (!go) return false;
    return TargetMutually.Get() == go || TargetMutually2.Get() == go;
}
