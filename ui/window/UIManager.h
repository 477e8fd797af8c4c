#pragma once
// The UI root every window stands on: the packaged "UI/UIEngine" (a canvas with its scaler and five layers),
// built once by the entry's start-up, kept across scene loads. It also holds the guide-mode input gate:
// while a guide target is set, only that object takes the gated clicks and drags.

#include "core/entry/SingerObject.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Vector3.h"
#include "engine/gui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

class UIManager : public SingerObject<UIManager> {
public:
    // The layers' sort orders (Scenes has no layer).
    enum class DepthType { Scenes = 0, Windows = 100, Loading = 10000, Guide = 11000, Message = 12000, Top = 13000 };

    engine::Ref<engine::GameObject> root;
    // The screen in UI units, measured in Init and again whenever the screen changes size (see Measure).
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    engine::Ref<engine::CanvasScaler> scaler;
    float w = 1080.0f;
    float h = 1920.0f;
    engine::Ref<engine::Canvas> canvas;
    // The "guide" layer, parent of the hint hands.
    engine::Ref<engine::GameObject> guideParent;
    // Guide-mode targets; written by the games that run a forced guide.
    engine::Ref<engine::GameObject> TargetMutually;
    engine::Ref<engine::GameObject> TargetMutually2;
    // The root canvas's local x scale when it renders through a camera or in world space; 1 otherwise.
    static float scaleWorldPos;
    // 1080 / screen width in pixels.
    static float scaleScreenToUI;

    UIManager();

    // Builds the UI root once; a second call does nothing.
    void Init();
    // Takes the screen measures (ScreenWidth, ScreenHeight, w, h, scaleWorldPos, scaleScreenToUI) and fits the
    // root canvas to the screen now. Init measures; the root's UIScreenWatcher measures again when the screen
    // turns or a desktop window is resized, so the measures never keep the shape the app started in.
    void Measure();
    // True when the screen has another size than at the last Measure.
    bool ScreenChanged() const;

    int GetScreenWidth() const;
    int GetScreenHeight() const;
    // The distance of two scene positions on screen through the root canvas's camera; their plain distance
    // when it has none (an overlay root: world units are already screen pixels).
    float GetUIDistanceByWorldPos(engine::Vector3 pos1, engine::Vector3 pos2) const;
    engine::Vector3 GetUIPositionByUIWorldPos(engine::Vector3 pos) const;
    static engine::Vector3 getUIPos(const engine::Camera* cam, engine::Vector3 pos);
    // The camera the root canvas is drawn through: none for a screen overlay.
    engine::Camera* uiCamera() const;
    // Screen overlay when there is no canvas.
    engine::RenderMode renderMode() const;
    float Width() const { return w; }
    float Height() const { return h; }

    bool IsGuiding() const;
    // True when no guide runs, or go is one of the guide targets.
    bool CanMutually(const engine::GameObject* go) const;

    template <typename T>
    static T* mayComponent(engine::GameObject* go) {
        return UtilsGameObject::MayComponent<T>(go);
    }

private:
    // The screen in pixels at the last Measure.
    int measuredWidth_ = 0;
    int measuredHeight_ = 0;
};
