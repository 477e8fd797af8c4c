#pragma once
// The root of a drawn UI tree. A root canvas (no canvas above it) or a nested one with override sorting is a
// sorting canvas: it draws its subtree, nested sorting canvases excepted, in hierarchy order (later siblings
// on top), and sorting canvases draw by sort order, ties in hierarchy order. A nested canvas without override
// sorting draws as part of its parent's and takes its order. A screen-space overlay root covers the screen:
// its rectangle is the screen divided by the scale factor (set by a CanvasScaler) and its world units are
// screen pixels. A screen-space camera root sits planeDistance in front of its camera and fills its view
// (with no camera it draws as an overlay); a world-space canvas is placed by its transform.

#include "engine/gui/UIBehaviour.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour, public Drawable {
    ENGINE_COMPONENT(Canvas)

public:
    unsigned uiKind() const override { return kCanvas; }

    // A nested canvas reports its root's mode.
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override);
    // The order it draws by: its own when sorting, else its sorting canvas's.
    int sortingOrder() const override;
    void SetSortingOrder(int order);
    int sortingLayer() const override;
    void SetSortingLayer(int layer);
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    bool isSortingCanvas() const { return overrideSorting_ || isRootCanvas(); }
    // Itself when sorting, else the sorting canvas above.
    Canvas* sortingCanvas() const;
    // The camera hits on it are seen through: null for overlays.
    Camera* eventCamera() const;
    // Its place among the sorting canvases as last drawn (higher is on top).
    int renderOrder() const { return sortingCanvas()->renderOrder_; }

    // Sets a root canvas's rectangle from the screen (the gui module calls it each frame).
    void UpdateRootRect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    // Drawable.
    bool drawsNow() const override;
    bool overlay() const override;
    bool DrawnBy(const Camera& camera) const override;
    Transform* drawTransform() const override { return transform(); }
    void Draw(Renderer& renderer, const Camera* camera) override;
    // When one of its graphics does; what its graphics hide of each other is not drawn either.
    bool Hides(const Renderer& renderer, const Rect& area, const Camera* camera) override;

    // Enabled canvases, for the gui module.
    static const std::vector<Ref<Canvas>>& all();
    // Renumbers the sorting canvases' render orders in drawing order.
    static void UpdateRenderOrders();

private:
    // The depth of the last graphic that hides the area, or -1.
    int LastHiding(const Renderer& renderer, const Rect& area, const Camera* camera);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    int renderOrder_ = 0;
};

}  // namespace engine
