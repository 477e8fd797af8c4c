/*
 * Turns a pointer position into hits on the graphics of the canvas beside this component. Raycast
 * checks the canvas and the camera's viewport, then lets CanvasWalker visit the tree; a callback
 * filters each graphic by canvas, blocking state, rectangle and masks, and asks the graphic itself
 * last. The two priority methods let an overlay canvas report its own order, while other canvases
 * keep the base class's values.
 */
#include "engine/gui/GraphicRaycaster.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasWalker.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<GraphicRaycaster, BaseRaycaster>();
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c && c->overlay() ? c->sortingOrder() : BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    return c && c->overlay() ? c->renderOrder() : BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    // The walk starts at the sorting canvas, which may hold other canvases too, so the callback
    // drops graphics whose state.canvas is not this one.
    Canvas* sorting = own->sortingCanvas();
    const Camera* camera = own->eventCamera();
    const Vector2 point = eventData.position;
    // Outside the camera's viewport nothing of a camera canvas is hit.
    if (camera && !camera->pixelRect().Contains(point)) return;
    const int sortingOrder = own->sortingOrder();
    const int sortingLayer = own->sortingLayer();
    CanvasWalker::Walk(*sorting, camera, [&](Graphic& graphic, const CanvasWalkState& state) {
        if (state.canvas != own || !state.blocksRaycasts || !graphic.raycastTarget()) return;
        auto* rt = graphic.rectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, point, camera)) return;
        for (RectTransform* mask : *state.masks)
            if (!RectTransformUtility::RectangleContainsScreenPoint(*mask, point, camera)) return;
        if (!graphic.Raycast(point, camera)) return;
        RaycastResult hit;
        hit.gameObject = graphic.gameObject();
        hit.module = this;
        hit.depth = graphic.depth();
        hit.sortingOrder = sortingOrder;
        hit.sortingLayer = sortingLayer;
        hit.screenPosition = point;
        hit.worldPosition = graphic.transform()->position();
        // Without a camera there is no point to measure from, so such hits tie at 0.
        hit.distance = camera ? Vector3::Distance(camera->transform()->position(), hit.worldPosition) : 0.0f;
        // The list may already hold hits on entry, so the index continues from them and records
        // the order of insertion.
        hit.index = float(results.size());
        results.push_back(hit);
    });
}

}  // namespace engine
