#pragma once
// The placement of a UI element inside its parent's rectangle. The anchors are points of the parent's
// rectangle (normalised, (0,0) its bottom-left); when they differ the element stretches with the parent. The
// pivot is the normalised point of the element its position and rotation refer to. anchoredPosition is the
// pivot's position from the anchor reference point (the anchors' rectangle at the pivot's ratio); sizeDelta is
// the size beyond the anchors' rectangle. Changing the pivot at run time keeps anchoredPosition and sizeDelta,
// so the rectangle moves about the new pivot. A parent without a RectTransform counts as a rectangle of no
// size at its origin. The local position follows from these and is kept up to date when the parent resizes.

#include "engine/base/Rect.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform)

public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    // The lower-left corner's and upper-right corner's offsets from the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // In local units, relative to the pivot.
    const Rect& rect() const { return rect_; }
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    void SetLocalPosition(Vector3 p) override;

protected:
    void OnParentChangedInternal() override;
    void CopyPlacementFrom(const Transform& other) override;

private:
    Rect ParentRect() const;
    // Recomputes the rect and local position from the layout values, then the children's.
    void Reposition();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    Vector3 placedLocal_{};  // the local position last set through this class
};

}  // namespace engine
