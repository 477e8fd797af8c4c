/*
 * Fits root canvases to the screen or to a camera's view and draws the graphics of each sorting
 * canvas in tree order. Enabling a canvas puts it in a shared list and registers it as a Drawable;
 * disabling undoes both. Mode, scale and sort order of a nested canvas are looked up by climbing
 * the parents on each call, so they follow changes of the tree at once. Drawing walks the tree
 * twice, first to find the last graphic that hides the area, then to draw from that one on.
 */
#include "engine/gui/Canvas.h"

#include <algorithm>

#include "engine/gui/CanvasWalker.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/MaskableGraphic.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

template <>
struct EnumNames<RenderMode> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, RenderMode> kNames[] = {
        {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
        {"WorldSpace", RenderMode::WorldSpace}};
};

namespace {

// A local static is built on the first call, so the list is ready whenever it is first asked for,
// even during static initialisation.
std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

Camera* CameraOf(const Canvas& c) { return c.worldCamera(); }
void SetCameraOf(Canvas& c, Camera* camera) { c.SetWorldCamera(camera); }

const bool kRegistered = RegisterComponent<Canvas, UIBehaviour>([](TypeBuilder<Canvas>& t) {
    t.Property<RenderMode>("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode);
    t.Property<float>("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance);
    t.Property<bool>("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting);
    t.Property<int>("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder);
    t.Property<int>("sortingLayer", &Canvas::sortingLayer, &Canvas::SetSortingLayer);
    t.Property<float>("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);
    PropertyInfo camera;
    camera.name = "worldCamera";
    camera.read = [](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
        auto* canvas = static_cast<Canvas*>(&c);
        auto ref = std::make_shared<Ref<Camera>>();
        PropertyTraits<Ref<Camera>>::Read(j, *ref, ctx);
        // Applied from a fixup, after this function has returned: the shared_ptr keeps the Ref
        // alive until then. The canvas is captured as a plain pointer and must still exist when
        // the fixups run.
        ctx.fixups.push_back([canvas, ref](const LayoutContext&) { SetCameraOf(*canvas, ref->Get()); });
    };
    camera.copy = [](const Component& src, Component& dst, const CloneMap& map) {
        Ref<Camera> copy;
        PropertyTraits<Ref<Camera>>::Copy(Ref<Camera>(CameraOf(static_cast<const Canvas&>(src))), copy, map);
        SetCameraOf(static_cast<Canvas&>(dst), copy.Get());
    };
    camera.write = [](const Component& c) {
        return PropertyTraits<Ref<Camera>>::Write(Ref<Camera>(CameraOf(static_cast<const Canvas&>(c))));
    };
    t.Custom(std::move(camera));
});

// Rendering finds the canvas a sprite or particle system draws with through this: the nearest enabled one.
Drawable* EnclosingCanvas(const GameObject& object) {
    // Starts at the object itself, so a canvas on it wins over those above.
    for (const GameObject* go = &object; go; go = go->parentObject())
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

// The comma expression installs the lookup during static initialisation; the constant exists to
// give it a place to run.
const bool kCanvasLookup = (Drawable::SetCanvasLookup(&EnclosingCanvas), true);

// The clip a graphic draws with: its masks' (unless it ignores masks) inside the outer one.
std::optional<Rect> ClipOf(Graphic& graphic, const CanvasWalkState& state, const std::optional<Rect>& outer) {
    std::optional<Rect> clip = state.clip;
    if (auto* maskable = dynamic_cast<MaskableGraphic*>(&graphic); maskable && !maskable->maskable()) clip.reset();
    // No clip means unclipped, so without masks the outer clip is used whole. A graphic that
    // ignores its masks still stays inside the outer one.
    if (outer) clip = clip ? Intersect(*clip, *outer) : *outer;
    return clip;
}

}  // namespace

const std::vector<Ref<Canvas>>& Canvas::all() { return Enabled(); }

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    // The canvas's own mode is kept while it is nested and counts again once it becomes a root.
    return root && root != this ? root->renderMode_ : renderMode_;
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootRect();
    Scene::MarkChanged();
}

// Its own camera even when nested, unlike renderMode; code here that needs the camera in use asks
// rootCanvas() for it.
Camera* Canvas::worldCamera() const { return worldCamera_.Get(); }

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdateRootRect();
    Scene::MarkChanged();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    UpdateRootRect();
}

void Canvas::SetOverrideSorting(bool override) {
    overrideSorting_ = override;
    Scene::MarkChanged();
}

int Canvas::sortingOrder() const {
    if (isSortingCanvas()) return sortingOrder_;
    const Canvas* sorting = sortingCanvas();
    return sorting ? sorting->sortingOrder_ : sortingOrder_;
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    Scene::MarkChanged();
}

int Canvas::sortingLayer() const {
    const Canvas* sorting = sortingCanvas();
    return sorting ? sorting->sortingLayer_ : sortingLayer_;
}

void Canvas::SetSortingLayer(int layer) {
    sortingLayer_ = layer;
    Scene::MarkChanged();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // UpdateRootRect divides by the factor, so zero and negative values are refused. Returning on
    // an equal value keeps a scaler that runs each frame from marking the scene changed each time.
    if (factor <= 0.0f || factor == scaleFactor_) return;
    scaleFactor_ = factor;
    UpdateRootRect();
    Scene::MarkChanged();
}

// Disabled canvases above do not count, so switching off an outer canvas can turn a nested one
// into a root.
bool Canvas::isRootCanvas() const {
    for (GameObject* go = gameObject() ? gameObject()->parentObject() : nullptr; go; go = go->parentObject())
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Climbs to the top and keeps the last enabled canvas it met, so the outermost wins. Never null,
// as it starts from this one.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* go = gameObject() ? gameObject()->parentObject() : nullptr; go; go = go->parentObject())
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

Canvas* Canvas::sortingCanvas() const {
    if (isSortingCanvas()) return const_cast<Canvas*>(this);
    // gameObject() is not null here: without one isRootCanvas() is true and the line above has
    // returned. The loop finds a canvas, since the outermost enabled one above is a root and
    // therefore sorts.
    for (GameObject* go = gameObject()->parentObject(); go; go = go->parentObject())
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c->isSortingCanvas()) return c;
    return const_cast<Canvas*>(this);
}

Camera* Canvas::eventCamera() const {
    switch (renderMode()) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        // Null while no camera is set, which agrees with overlay(): the canvas then draws as an
        // overlay.
        case RenderMode::ScreenSpaceCamera: return rootCanvas()->worldCamera();
        case RenderMode::WorldSpace: {
            Camera* c = rootCanvas()->worldCamera();
            return c ? c : Camera::main();
        }
    }
    return nullptr;
}

void Canvas::UpdateRootRect() {
    // A canvas being built or copied off the scene has no parents yet: it may turn out nested, whose
    // rectangle is the layout's own.
    if (!gameObject() || !gameObject()->inScene() || !isRootCanvas()) return;
    RenderMode mode = renderMode_;
    Camera* camera = worldCamera_.Get();
    // A world-space canvas is placed by its own transform, which must not be overwritten.
    if (mode == RenderMode::WorldSpace) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const float w = float(Screen::width()), h = float(Screen::height());
    const float s = scaleFactor_;
    // In reference units: a 1920x1080 screen at scale 1.5 gives 1280x720.
    const Vector2 size{w / s, h / s};
    // This runs each frame, so values that already match are not written again. Both anchors sit
    // at one point, which leaves sizeDelta to hold the whole size.
    if (rt->anchorMin() != Vector2::zero()) rt->SetAnchorMin(Vector2::zero());
    if (rt->anchorMax() != Vector2::zero()) rt->SetAnchorMax(Vector2::zero());
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    Vector3 position, scale;
    Quaternion rotation = Quaternion::identity();
    if (mode == RenderMode::ScreenSpaceCamera && camera) {
        // Fills the camera's view at planeDistance: one reference unit is scaleFactor pixels.
        float worldPerPixel = 2.0f * camera->orthographicSize / std::max(1.0f, float(camera->pixelHeight()));
        rotation = camera->transform()->rotation();
        // The offset is turned with the camera, so the plane stays straight ahead of it however it
        // is rotated.
        position = camera->transform()->position() + rotation * Vector3(0, 0, planeDistance_);
        // With orthographicSize 5 and 1000 pixels of height a pixel is 0.01 world units; at scale
        // factor 2 a reference unit is 0.02, and the canvas's 500 units span the view's full 10.
        scale = Vector3::one() * (s * worldPerPixel);
    } else {
        // World units are pixels here and the pivot is the middle, so the canvas sits at the
        // screen's centre. Camera mode without a camera also comes this way.
        position = {w * 0.5f, h * 0.5f, 0};
        scale = Vector3::one() * s;
    }
    if (rt->position() != position) rt->SetPosition(position);
    if (rt->rotation() != rotation) rt->SetRotation(rotation);
    if (rt->lossyScale() != scale) {
        // The wanted scale is in world terms but the setter takes a local one, so the parent's is
        // divided out: 1.5 under a parent of 2 becomes 0.75. An axis where the parent's scale is 0
        // keeps the wanted value instead of becoming infinite.
        Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        rt->SetLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
    }
}

void Canvas::Awake() {
    // A root canvas takes pointers unless told otherwise.
    if (isRootCanvas() && !GetComponent<GraphicRaycaster>()) gameObject()->AddComponent<GraphicRaycaster>();
}

void Canvas::OnEnable() {
    auto& list = Enabled();
    // Drops references that have gone empty before the search, which then keeps a canvas from
    // being listed twice.
    std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
    if (std::find(list.begin(), list.end(), Ref<Canvas>(this)) == list.end()) list.emplace_back(this);
    Drawable::Register(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    Drawable::Unregister(this);
}

void Canvas::OnTransformParentChanged() {
    // A new parent can make a nested canvas a root, which then needs the screen's rectangle.
    UpdateRootRect();
    Scene::MarkChanged();
}

// A nested canvas that does not sort is drawn in the walk of its sorting canvas, so drawing it
// here too would show it twice.
bool Canvas::drawsNow() const { return isActiveAndEnabled() && isSortingCanvas(); }

bool Canvas::overlay() const {
    RenderMode mode = renderMode();
    return mode == RenderMode::ScreenSpaceOverlay ||
           (mode == RenderMode::ScreenSpaceCamera && !rootCanvas()->worldCamera());
}

bool Canvas::DrawnBy(const Camera& camera) const {
    // A canvas tied to a camera is drawn by that one alone, whatever its layer.
    if (renderMode() == RenderMode::ScreenSpaceCamera) return rootCanvas()->worldCamera() == &camera;
    return camera.Sees(gameObject()->layer());
}

void Canvas::Draw(Renderer& renderer, const Camera* camera) {
    const std::optional<Rect> outer = renderer.clipRect();
    const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
    // Graphics below this depth are covered and skipped. If number 6 of 0 to 9 hides the area, 0
    // to 5 are left out and 6 is still drawn; -1 lets all of them through. Both walks number
    // depths alike, so the tree must not change between them.
    const int firstShown = LastHiding(renderer, outer ? Intersect(*outer, screen) : screen, camera);
    std::optional<Rect> current = outer;
    CanvasWalker::Walk(*this, camera, [&](Graphic& graphic, const CanvasWalkState& state) {
        if (state.hiddenByMask || graphic.depth() < firstShown) return;
        const std::optional<Rect> clip = ClipOf(graphic, state, outer);
        // Neighbouring graphics often share a clip, so the renderer is told just when it changes.
        if (clip != current) {
            renderer.SetClipRect(clip);
            current = clip;
        }
        graphic.Draw(renderer, camera, state.alpha);
    });
    // Gives the caller back the clip it had set.
    if (current != outer) renderer.SetClipRect(outer);
}

bool Canvas::Hides(const Renderer& renderer, const Rect& area, const Camera* camera) {
    return LastHiding(renderer, area, camera) >= 0;
}

int Canvas::LastHiding(const Renderer& renderer, const Rect& area, const Camera* camera) {
    int last = -1;
    // Each later match overwrites the earlier one, so the topmost remains. A graphic its mask does
    // not show is never drawn and so cannot hide anything.
    CanvasWalker::Walk(*this, camera, [&](Graphic& graphic, const CanvasWalkState& state) {
        if (!state.hiddenByMask && graphic.Hides(renderer, camera, state.alpha, ClipOf(graphic, state, area), area))
            last = graphic.depth();
    });
    return last;
}

void Canvas::UpdateRenderOrders() {
    int order = 0;
    // Numbers start at 1 and run on through the cameras in turn. A canvas drawn by several cameras
    // keeps its last number, and those sorted for no camera come after, so they rank on top.
    for (Camera* camera : Camera::allCameras())
        for (Drawable* d : Drawable::Sorted(camera))
            if (auto* c = dynamic_cast<Canvas*>(d)) c->renderOrder_ = ++order;
    for (Drawable* d : Drawable::Sorted(nullptr))
        if (auto* c = dynamic_cast<Canvas*>(d)) c->renderOrder_ = ++order;
}

}  // namespace engine
