/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen. OnEnable
 * and OnDisable maintain the list, which main and allCameras search. Viewport coordinates are the
 * middle step: world and screen conversions each go through them, so the camera's transform and
 * its pixel rectangle are applied separately.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

// The names by which the flags can be written as text; renaming one breaks data that uses it.
template <>
struct EnumNames<CameraClearFlags> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, CameraClearFlags> kNames[] = {
        {"SolidColor", CameraClearFlags::SolidColor}, {"Depth", CameraClearFlags::Depth},
        {"Nothing", CameraClearFlags::Nothing}};
};

namespace {

// A function-local static is built on first use, so it exists whenever a camera is enabled. Its
// order is the order of enabling.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// Initialising this constant performs the registration, so it happens during static
// initialisation.
const bool kRegistered = RegisterComponent<Camera>([](TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("depth", &Camera::depth);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("clearFlags", &Camera::clearFlags);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Field("rect", &Camera::rect);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
});

}  // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
    Scene::MarkChanged();
}

void Camera::OnDisable() {
    // Entries that have become null are swept out along with this camera.
    std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
    Scene::MarkChanged();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const auto& c : Enabled())
        if (c && c->isActiveAndEnabled()) out.push_back(c.Get());
    // The stable sort keeps cameras of equal depth in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (const auto& c : Enabled()) {
        if (!c || !c->isActiveAndEnabled()) continue;
        // The first tagged camera ends the search, even if an untagged one came earlier; that one
        // is only the fallback.
        if (c->gameObject()->CompareTag("MainCamera")) return c.Get();
        if (!first) first = c.Get();
    }
    return first;
}

// The normalised rect scaled to the screen: {0.5, 0, 0.5, 1} on 1920 x 1080 gives {960, 0, 960,
// 1080}.
Rect Camera::pixelRect() const {
    float w = float(Screen::width()), h = float(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}
int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }
float Camera::aspect() const {
    Rect r = pixelRect();
    // A viewport without height would divide by zero, so it counts as square.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Cameras ignore their scale: only position and rotation place the view.
    Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // A view of no size has no scale to divide by; each point then lands in the centre with its
    // depth kept.
    if (halfH == 0.0f || halfW == 0.0f) return {0.5f, 0.5f, local.z};
    // With size 5 and aspect 2 the view is 20 x 10 units, so local (5, -5) becomes (0.75, 0).
    return {local.x / (2 * halfW) + 0.5f, local.y / (2 * halfH) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // Undoes the step above: (0.75, 0) in that 20 x 10 view returns to local (5, -5). z is the
    // distance along the camera's axis.
    Vector3 local{(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH, viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    // An empty pixel rectangle cannot be divided by, so x and y fall back to 0.
    if (r.width == 0.0f || r.height == 0.0f) return {0, 0, screen.z};
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace engine
