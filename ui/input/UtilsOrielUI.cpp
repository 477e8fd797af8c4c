/*
 * Static helpers that check their target before touching it, so screens may pass elements that are
 * missing or already destroyed. The click overloads for a component resolve it to its object and
 * join the object versions, which fetch the relay through RelayOf and change one of its delegates.
 * The text overloads meet in the string version in the same way. The size conversions at the end
 * keep no state and read the current screen size at each call.
 */
#include "ui/input/UtilsOrielUI.h"

#include "core/assets/AssetsManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/gui/Image.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "ui/input/UIEventTriggerListener.h"
#include "ui/window/UIManager.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Checks first so that a missing object passes silently, where Get would log an error. A live
// object without a relay gains one here, even if the caller then stores an empty callback.
UIEventTriggerListener* RelayOf(GameObject* go) {
    return UtilsGameObject::Alive(go) ? UIEventTriggerListener::Get(go) : nullptr;
}

GameObject* ObjectOf(engine::Component* com) {
    return UtilsGameObject::Alive(com) ? com->gameObject() : nullptr;
}

}  // namespace

void UtilsOrielUI::SetOnClick(GameObject* go, VoidCallback callBack) {
    if (auto* relay = RelayOf(go)) relay->onClick = std::move(callBack);
}

void UtilsOrielUI::SetOnClick(engine::Component* com, VoidCallback callBack) {
    SetOnClick(ObjectOf(com), std::move(callBack));
}

void UtilsOrielUI::AddOnClick(GameObject* go, VoidCallback callBack) {
    // Tested before RelayOf, so an empty callback does not leave a new relay on the object.
    if (!callBack) return;
    if (auto* relay = RelayOf(go)) relay->onClick.Add(std::move(callBack));
}

void UtilsOrielUI::AddOnClick(engine::Component* com, VoidCallback callBack) {
    AddOnClick(ObjectOf(com), std::move(callBack));
}

void UtilsOrielUI::SetOnDrag(GameObject* go, VectorCallback callBack) {
    if (auto* relay = RelayOf(go)) relay->onDrag = std::move(callBack);
}

void UtilsOrielUI::SetOnDragEnd(GameObject* go, VectorCallback callBack) {
    if (auto* relay = RelayOf(go)) relay->onDragEnd = std::move(callBack);
}

void UtilsOrielUI::SetOnDragStart(GameObject* go, VoidCallback callBack) {
    if (auto* relay = RelayOf(go)) relay->onDragStart = std::move(callBack);
}

void UtilsOrielUI::SetText(engine::Text* lab, const std::string& txt) {
    if (UtilsGameObject::Alive(lab)) lab->SetText(txt);
}

void UtilsOrielUI::SetText(engine::Text* lab, const char* txt) {
    // A null pointer must not reach the std::string constructor, so it becomes an empty text.
    SetText(lab, std::string(txt ? txt : ""));
}

void UtilsOrielUI::SetText(engine::Text* lab, int txt) {
    SetText(lab, std::to_string(txt));
}

void UtilsOrielUI::SetSprite(engine::Image* img, std::shared_ptr<engine::Sprite> sprite) {
    // A null sprite leaves the present picture in place, unlike a path that finds nothing.
    if (UtilsGameObject::Alive(img) && sprite) img->SetSprite(std::move(sprite));
}

void UtilsOrielUI::SetSprite(engine::Image* img, std::string_view path) {
    if (!UtilsGameObject::Alive(img) || path.empty()) return;
    img->SetSprite(AssetsManager::inst().Load<engine::Sprite>(path, false));
}

void UtilsOrielUI::SetTexture(engine::RawImage* rawImg, std::shared_ptr<engine::Texture> tex) {
    if (UtilsGameObject::Alive(rawImg) && tex) rawImg->SetTexture(std::move(tex));
}

void UtilsOrielUI::PlayTween(ZinTweenBase* tw, bool) {
    if (UtilsGameObject::Alive(tw)) tw->PlayFromStart();
}

void UtilsOrielUI::DisableTween(ZinTweenBase* tw) {
    if (UtilsGameObject::Alive(tw)) tw->SetEnabled(true);
}

void UtilsOrielUI::DisableTweens(const std::vector<ZinTweenBase*>& list) {
    // Each entry is checked on its own, so a null or destroyed tween does not stop the rest.
    for (ZinTweenBase* tw : list) DisableTween(tw);
}

void UtilsOrielUI::UnDisableTween(ZinTweenBase* tw) {
    if (UtilsGameObject::Alive(tw)) tw->SetEnabled(false);
}

void UtilsOrielUI::UnDisableTweens(const std::vector<ZinTweenBase*>& list) {
    for (ZinTweenBase* tw : list) UnDisableTween(tw);
}

void UtilsOrielUI::SetTweenFinishEvent(ZinTweenBase* tw, ZinTweenBase::EndAction finish) {
    if (UtilsGameObject::Alive(tw)) tw->OnEnd = std::move(finish);
}

void UtilsOrielUI::AddTweenFinishEvent(ZinTweenBase* tw, ZinTweenBase::EndAction finish) {
    // An empty callback is dropped here, while SetTweenFinishEvent hands it on to OnEnd.
    if (UtilsGameObject::Alive(tw) && finish) tw->OnEnd.Add(std::move(finish));
}

void UtilsOrielUI::SetTweenFinishNull(ZinTweenBase* tw) {
    if (UtilsGameObject::Alive(tw)) tw->OnEnd.Clear();
}

void UtilsOrielUI::ScenePositionToUIPosition(const engine::Camera* sceneCamera, const engine::Camera* uiCamera,
                                             Vector3 posInScene, engine::Transform* uiTarget) {
    if (!UtilsGameObject::Alive(sceneCamera) || !UtilsGameObject::Alive(uiTarget)) return;
    Vector3 viewport = sceneCamera->WorldToViewportPoint(posInScene);
    // Without a UI camera the viewport fractions become pixels: (0.5, 0.25) on a 1920 by 1080
    // screen gives (960, 270).
    Vector3 world = uiCamera ? uiCamera->ViewportToWorldPoint(viewport)
                             : Vector3{viewport.x * static_cast<float>(engine::Screen::width()),
                                       viewport.y * static_cast<float>(engine::Screen::height()), 0.0f};
    uiTarget->SetPosition(world);
    // The local position is read back only after the world position is set, because it follows
    // from that and the parent; x and y stay and just the depth is flattened.
    Vector3 local = uiTarget->localPosition();
    uiTarget->SetLocalPosition({local.x, local.y, 0.0f});
}

Vector2 UtilsOrielUI::UISizeToScreen(Vector2 ui) {
    const UIManager& m = UIManager::inst();
    // Zero measures would lead to a division by zero, so the size comes back as it was.
    if (m.ScreenWidth <= 0 || m.ScreenHeight <= 0) return ui;
    // Each axis has its own ratio: with ScreenWidth 1080 on a screen 2160 pixels wide, a width of
    // 100 becomes 200.
    return {ui.x * (static_cast<float>(engine::Screen::width()) / static_cast<float>(m.ScreenWidth)),
            ui.y * (static_cast<float>(engine::Screen::height()) / static_cast<float>(m.ScreenHeight))};
}

Vector2 UtilsOrielUI::ScreenSizeToUI(Vector2 screen) {
    const UIManager& m = UIManager::inst();
    if (m.ScreenWidth <= 0 || m.ScreenHeight <= 0) return screen;
    // The inverse ratio: on that same screen 200 pixels become 100 units again.
    return {screen.x * (static_cast<float>(m.ScreenWidth) / static_cast<float>(engine::Screen::width())),
            screen.y * (static_cast<float>(m.ScreenHeight) / static_cast<float>(engine::Screen::height()))};
}
