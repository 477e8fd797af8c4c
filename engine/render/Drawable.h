#pragma once
// Something a frame draws: sprite renderers and canvases register while enabled. Each frame cameras draw, by
// depth, the drawables they see (sorted by sorting layer, then order, then distance, farther first), then the
// overlay drawables (screen-space canvases) are drawn over everything by sorting order. Ties keep the
// hierarchy order (parents before children, earlier siblings first). A sprite under a canvas draws where
// that canvas draws (the UI toolkit supplies the lookup: rendering knows nothing of canvases).
// What lies wholly under a drawable that hides its whole view (a window's opaque picture over the screen)
// is not drawn: of the camera below it, or of every camera and overlay before it when it hides the screen.

#include <vector>

#include "engine/base/Rect.h"

namespace engine {

class Camera;
class GameObject;
class Renderer;
class Transform;

class Drawable {
public:
    virtual ~Drawable();
    // False leaves it out of this frame (a nested canvas drawn by its parent).
    virtual bool drawsNow() const { return true; }
    virtual bool overlay() const = 0;
    // For camera-drawn drawables.
    virtual bool DrawnBy(const Camera& camera) const = 0;
    virtual int sortingLayer() const { return 0; }
    virtual int sortingOrder() const = 0;
    virtual Transform* drawTransform() const = 0;
    // camera is null for overlay drawables: their world coordinates are screen pixels.
    virtual void Draw(Renderer& renderer, const Camera* camera) = 0;
    // Whether drawing it now would leave every pixel of area (screen pixels, the clip it is drawn with) in
    // colours of its own, whatever was drawn there before; false when it cannot tell.
    virtual bool Hides(const Renderer& renderer, const Rect& area, const Camera* camera) { return false; }

    // The nearest canvas on the object or above it, as a drawable; null when there is none or no lookup.
    using CanvasLookup = Drawable* (*)(const GameObject& object);
    static void SetCanvasLookup(CanvasLookup lookup);
    static Drawable* CanvasOf(const GameObject& object);

    // For drawables on a scene object (sprites, particles): drawn where the object's canvas draws, else in
    // the world by the cameras that see its layer.
    static bool OverlayAt(const GameObject& object);
    static bool DrawnAt(const GameObject& object, const Camera& camera);

    static void Register(Drawable* drawable);
    static void Unregister(Drawable* drawable);
    // Overlay drawables or those a camera sees, in drawing order.
    static std::vector<Drawable*> Sorted(const Camera* camera);
    // Draws a whole frame: clears, cameras, overlays.
    static void DrawFrame(Renderer& renderer);
};

}  // namespace engine
