#pragma once
// Something a frame draws: sprite renderers and canvases register while enabled. Each frame cameras draw, by
// depth, the drawables they see (sorted by sorting layer, then order, then distance, farther first), then the
// overlay drawables (screen-space canvases) are drawn over everything by sorting order. Ties keep the
// hierarchy order (parents before children, earlier siblings first).

#include <vector>

namespace engine {

class Camera;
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

    static void Register(Drawable* drawable);
    static void Unregister(Drawable* drawable);
    // Overlay drawables or those a camera sees, in drawing order.
    static std::vector<Drawable*> Sorted(const Camera* camera);
    // Draws a whole frame: clears, cameras, overlays.
    static void DrawFrame(Renderer& renderer);
};

}  // namespace engine
