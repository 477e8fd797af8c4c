/*
 * Keeps the list of registered drawables and turns it into a frame. DrawFrame asks Sorted for one
 * ordered list per camera and one for the overlays, scans them from the top for a drawable that
 * hides what lies below, then clears and draws what remains from the bottom up. The list and the
 * canvas lookup are shared by the whole program. The list holds plain pointers it does not own, so
 * a drawable must leave it before it dies, which the base destructor sees to.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::vector<Drawable*>& All() {
    static std::vector<Drawable*> drawables;
    return drawables;
}

Drawable::CanvasLookup& Lookup() {
    static Drawable::CanvasLookup lookup = nullptr;
    return lookup;
}

// Sibling indices from the top of the tree: compares as hierarchy (drawing) order.
std::vector<int> HierarchyKey(Transform* t) {
    // The first child of a root whose sibling index is 2 gets {2, 0} and the root itself {2}; a
    // vector that is a prefix of another compares less, so parents come first. A null transform
    // gives an empty key, which sorts ahead of the rest.
    std::vector<int> key;
    for (; t; t = t->parent()) key.push_back(t->GetSiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

Drawable::~Drawable() { Unregister(this); }

void Drawable::SetCanvasLookup(CanvasLookup lookup) { Lookup() = lookup; }

Drawable* Drawable::CanvasOf(const GameObject& object) { return Lookup() ? Lookup()(object) : nullptr; }

bool Drawable::OverlayAt(const GameObject& object) {
    const Drawable* canvas = CanvasOf(object);
    return canvas && canvas->overlay();
}

bool Drawable::DrawnAt(const GameObject& object, const Camera& camera) {
    const Drawable* canvas = CanvasOf(object);
    // A canvas decides alone: the object's own layer counts only when no canvas is found.
    return canvas ? canvas->DrawnBy(camera) : camera.Sees(object.layer());
}

void Drawable::Register(Drawable* drawable) {
    auto& all = All();
    if (std::find(all.begin(), all.end(), drawable) == all.end()) all.push_back(drawable);
    Scene::MarkChanged();
}

void Drawable::Unregister(Drawable* drawable) {
    auto& all = All();
    auto it = std::find(all.begin(), all.end(), drawable);
    if (it == all.end()) return;
    all.erase(it);
    Scene::MarkChanged();
}

std::vector<Drawable*> Drawable::Sorted(const Camera* camera) {
    struct Entry {
        Drawable* drawable;
        float distance;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (Drawable* d : All()) {
        if (!d->drawsNow() || d->overlay() != (camera == nullptr)) continue;
        if (camera && !d->DrawnBy(*camera)) continue;
        Transform* t = d->drawTransform();
        // Depth along the camera's view direction, not straight-line distance, so moving a
        // drawable sideways to the view does not change its place. Overlays get 0 and fall through
        // to the hierarchy key.
        float distance = camera && t ? Vector3::Dot(t->position() - camera->transform()->position(),
                                                    camera->transform()->rotation() * Vector3::forward())
                                     : 0.0f;
        entries.push_back({d, distance, HierarchyKey(t)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.drawable->sortingLayer() != b.drawable->sortingLayer())
            return a.drawable->sortingLayer() < b.drawable->sortingLayer();
        if (a.drawable->sortingOrder() != b.drawable->sortingOrder())
            return a.drawable->sortingOrder() < b.drawable->sortingOrder();
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.key < b.key;
    });
    std::vector<Drawable*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.drawable);
    return out;
}

void Drawable::DrawFrame(Renderer& renderer) {
    const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
    // The cameras by depth, then the overlays.
    struct Pass {
        Camera* camera;
        Rect view;
        std::vector<Drawable*> drawables;
        std::size_t first = 0;  // the drawables under this one are hidden
    };
    std::vector<Pass> passes;
    const auto cameras = Camera::allCameras();
    for (Camera* camera : cameras) passes.push_back({camera, camera->pixelRect(), Sorted(camera)});
    passes.push_back({nullptr, screen, Sorted(nullptr)});
    // From the top: a drawable that hides its pass's view hides what its pass drew before; hiding the whole
    // screen, it hides the passes before too.
    std::size_t firstPass = 0;
    bool screenHidden = false;
    // Example with two cameras and the overlays as passes 0, 1 and 2: if the overlay at index 3
    // covers the screen, firstPass becomes 2 and that pass's first becomes 3, so neither camera
    // draws anything. A drawable that covers only its camera's smaller view trims just that pass,
    // and the scan goes on below.
    for (std::size_t p = passes.size(); p-- > 0 && !screenHidden;) {
        Pass& pass = passes[p];
        const Rect area = Intersect(pass.view, screen);
        for (std::size_t i = pass.drawables.size(); i-- > 0;) {
            if (!pass.drawables[i]->Hides(renderer, area, pass.camera)) continue;
            pass.first = i;
            if (area == screen) firstPass = p, screenHidden = true;
            break;
        }
    }

    // The clears under a drawable that hides the screen are left out too: it sets every pixel, alpha
    // included, as a clear would have left it for it.
    if (cameras.empty() && !screenHidden) renderer.Clear(Color::black());
    for (std::size_t p = 0; p < passes.size(); ++p) {
        const Pass& pass = passes[p];
        const Camera* camera = pass.camera;
        // firstPass is also 0 when nothing hides the screen, so screenHidden has to be tested with
        // it. Cameras above the hiding pass still clear, since their background belongs over it.
        if (camera && camera->clearFlags == CameraClearFlags::SolidColor && !(screenHidden && p <= firstPass)) {
            Color bg = camera->backgroundColor;
            bg.a = 1.0f;
            if (pass.view == screen) {
                renderer.Clear(bg);
            } else {
                renderer.SetClipRect(pass.view);
                renderer.DrawQuad(nullptr, pass.view, {}, bg);
            }
        }
        if (p < firstPass) continue;
        const std::optional<Rect> clip = camera ? std::optional<Rect>(pass.view) : std::nullopt;
        for (std::size_t i = pass.first; i < pass.drawables.size(); ++i) {
            // Set again for each drawable, so a clip changed inside one Draw does not carry over
            // to the next.
            renderer.SetClipRect(clip);
            pass.drawables[i]->Draw(renderer, camera);
        }
        renderer.SetClipRect(std::nullopt);
    }
}

}  // namespace engine
