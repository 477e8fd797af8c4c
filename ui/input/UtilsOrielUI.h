#pragma once
// The null-safe UI helpers screens call: click and drag binding through UIEventTriggerListener, texts,
// pictures and textures, starting and switching tween components, UI and screen size conversion. Each does
// nothing when the element or value it needs is missing.
//
// NOTE: the tween switches keep their historical names: DisableTween switches a tween ON and UnDisableTween
// switches it OFF (which halts it where it is).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "ui/tween/ZinTweenBase.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RawImage;
class Sprite;
class Text;
class Texture;
class Transform;
}  // namespace engine

class UtilsOrielUI {
public:
    using VoidCallback = std::function<void(engine::GameObject*)>;
    using VectorCallback = std::function<void(engine::GameObject*, engine::Vector2)>;

    // Replace (Set) or add to (Add) the click callbacks of the object's relay, added when missing.
    static void SetOnClick(engine::GameObject* go, VoidCallback callBack);
    static void SetOnClick(engine::Component* com, VoidCallback callBack);
    static void AddOnClick(engine::GameObject* go, VoidCallback callBack);
    static void AddOnClick(engine::Component* com, VoidCallback callBack);
    static void SetOnDrag(engine::GameObject* go, VectorCallback callBack);
    static void SetOnDragEnd(engine::GameObject* go, VectorCallback callBack);
    static void SetOnDragStart(engine::GameObject* go, VoidCallback callBack);

    // An empty text for none; a number in plain decimal.
    static void SetText(engine::Text* lab, const std::string& txt);
    static void SetText(engine::Text* lab, const char* txt);
    static void SetText(engine::Text* lab, int txt);
    static void SetSprite(engine::Image* img, std::shared_ptr<engine::Sprite> sprite);
    // The sprite at a resource path; a path that names none clears the image.
    static void SetSprite(engine::Image* img, std::string_view path);
    static void SetTexture(engine::RawImage* rawImg, std::shared_ptr<engine::Texture> tex);

    // Enables the tween, puts it back to its start and plays it; isBack has no effect.
    static void PlayTween(ZinTweenBase* tw, bool isBack = false);
    // Switch ON (enabled = true).
    static void DisableTween(ZinTweenBase* tw);
    static void DisableTweens(const std::vector<ZinTweenBase*>& list);
    // Switch OFF (enabled = false): halts the tween where it is.
    static void UnDisableTween(ZinTweenBase* tw);
    static void UnDisableTweens(const std::vector<ZinTweenBase*>& list);
    static void SetTweenFinishEvent(ZinTweenBase* tw, ZinTweenBase::EndAction finish);
    static void AddTweenFinishEvent(ZinTweenBase* tw, ZinTweenBase::EndAction finish);
    static void SetTweenFinishNull(ZinTweenBase* tw);

    // Places uiTarget over a scene position: through sceneCamera to a viewport point, through uiCamera to
    // the world (no uiCamera: a screen overlay, whose world is screen pixels), then local z 0.
    static void ScenePositionToUIPosition(const engine::Camera* sceneCamera, const engine::Camera* uiCamera,
                                          engine::Vector3 posInScene, engine::Transform* uiTarget);
    // UI units to screen pixels through UIManager's screen measures, and back; unchanged before they exist.
    static engine::Vector2 UISizeToScreen(engine::Vector2 ui);
    static engine::Vector2 ScreenSizeToUI(engine::Vector2 screen);
};
