#pragma once
// Visits the graphics of a sorting canvas in drawing order, with what the tree above each says about it:
// the canvas groups' alpha and raycast blocking, the masks that clip it, the nearest canvas. Drawing and hit
// testing both walk this way, so hits agree with what is on screen. Nested sorting canvases are skipped
// (they are walked on their own).

#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Mask.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Camera.h"

namespace engine {

struct CanvasWalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen pixels; empty width means everything is clipped
    Canvas* canvas = nullptr;  // the graphic's nearest canvas
    bool hiddenByMask = false;  // the graphic of a Mask that does not show it
    const std::vector<RectTransform*>* masks = nullptr;
};

// A rectangle's bounding box on the screen.
inline Rect ScreenBounds(const RectTransform& rt, const Camera* camera) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
        Vector3 p = camera ? camera->WorldToScreenPoint(c) : c;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

class CanvasWalker {
public:
    // visit(Graphic&, const CanvasWalkState&) for each enabled graphic, in drawing order; depths are numbered.
    template <typename Visit>
    static void Walk(Canvas& sortingCanvas, const Camera* camera, Visit&& visit) {
        CanvasWalker walker(camera);
        CanvasWalkState state;
        walker.Node(sortingCanvas.gameObject(), state, true, visit);
    }

private:
    explicit CanvasWalker(const Camera* camera) : camera_(camera) {}

    template <typename Visit>
    void Node(GameObject* go, CanvasWalkState state, bool isRoot, Visit& visit) {
        if (!go->activeInHierarchy()) return;
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        bool masks = false, hides = false;
        const auto& components = go->components();
        // The first component is the transform: never a UI part.
        for (std::size_t i = 1; i < components.size(); ++i) {
            auto* ui = dynamic_cast<UIBehaviour*>(components[i].get());
            if (!ui || !ui->enabled()) continue;
            switch (ui->uiKind()) {
                case UIBehaviour::kGraphic:
                    if (!graphic) graphic = static_cast<Graphic*>(ui);
                    break;
                case UIBehaviour::kCanvas: canvas = static_cast<Canvas*>(ui); break;
                case UIBehaviour::kCanvasGroup:
                    if (!group) group = static_cast<CanvasGroup*>(ui);
                    break;
                case UIBehaviour::kMask:
                    masks = true;
                    hides = !static_cast<Mask*>(ui)->showMaskGraphic();
                    break;
                case UIBehaviour::kRectMask: masks = true; break;
                default: break;
            }
        }
        if (canvas) {
            if (!isRoot && canvas->isSortingCanvas()) return;
            state.canvas = canvas;
        }
        if (group) {
            state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
            state.blocksRaycasts =
                group->ignoreParentGroups() ? group->blocksRaycasts() : state.blocksRaycasts && group->blocksRaycasts();
        }
        state.masks = &masks_;
        if (graphic) {
            graphic->depth_ = depth_++;
            state.hiddenByMask = hides;
            visit(*graphic, static_cast<const CanvasWalkState&>(state));
            state.hiddenByMask = false;
        }
        auto* rt = masks ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
        if (rt) {
            Rect bounds = ScreenBounds(*rt, camera_);
            state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
            masks_.push_back(rt);
        }
        for (const auto& child : go->children()) Node(child.get(), state, false, visit);
        if (rt) masks_.pop_back();
    }

    const Camera* camera_;
    int depth_ = 0;
    std::vector<RectTransform*> masks_;
};

}  // namespace engine
