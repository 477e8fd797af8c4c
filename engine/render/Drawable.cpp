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
    auto cameras = Camera::allCameras();
    if (cameras.empty()) renderer.Clear(Color::black());
    for (Camera* camera : cameras) {
        Rect viewport = camera->pixelRect();
        if (camera->clearFlags == CameraClearFlags::SolidColor) {
            Color bg = camera->backgroundColor;
            bg.a = 1.0f;
            if (viewport == Rect(0, 0, float(Screen::width()), float(Screen::height()))) {
                renderer.Clear(bg);
            } else {
                renderer.SetClipRect(viewport);
                renderer.DrawQuad(nullptr, viewport, {}, bg);
            }
        }
        for (Drawable* d : Sorted(camera)) {
            renderer.SetClipRect(viewport);
            d->Draw(renderer, camera);
        }
        renderer.SetClipRect(std::nullopt);
    }
    for (Drawable* d : Sorted(nullptr)) {
        renderer.SetClipRect(std::nullopt);
        d->Draw(renderer, nullptr);
    }
    renderer.SetClipRect(std::nullopt);
}

}  // namespace engine
