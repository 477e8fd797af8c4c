/*
 * Keeps an element's rectangle and local position in step with its anchors, pivot, size delta and
 * anchored position. Most setters store their value and call Reposition, which derives both from
 * the parent's rectangle and passes a changed rectangle on to the children. SetLocalPosition works
 * the other way, deriving the anchored position from a given place. placedLocal_ records the last
 * position set by either route, which lets a change of parent tell whether the element was moved
 * in between.
 */
#include "engine/gui/RectTransform.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

const bool kRegistered = RegisterComponent<RectTransform, Transform>([](TypeBuilder<RectTransform>& t) {
    t.Property<Vector2>("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
    t.Property<Vector2>("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
    t.Property<Vector2>("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    t.Property<Vector2>("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    t.Property<Vector2>("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
});

}  // namespace

// A parent without a RectTransform yields a default Rect, so the callers need no special case.
Rect RectTransform::ParentRect() const {
    if (auto* parent = dynamic_cast<RectTransform*>(this->parent())) return parent->rect();
    return {};
}

void RectTransform::Reposition() {
    const Rect parent = ParentRect();
    // A parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 20 give 200 * 0.5 + 20 =
    // 120.
    const Vector2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    // The rectangle is relative to the pivot, which is its origin: width 120 with pivot 0.5 starts
    // at x = -60.
    const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // The anchor reference point: the anchors' rectangle at the pivot's ratio.
    const Vector2 reference{parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
                            parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
    const Vector3 local{reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, localPosition_.z};
    const bool rectChanged = !(rect == rect_);
    rect_ = rect;
    // The base version is called on purpose: this class's own would recompute the anchored
    // position that was just used as input.
    if (local != localPosition_) Transform::SetLocalPosition(local);
    placedLocal_ = local;
    // Children are laid out from this rectangle alone, so a mere move ends here and does not walk
    // the subtree.
    if (!rectChanged) return;
    Scene::MarkChanged();
    if (!gameObject()) return;
    for (const auto& child : gameObject()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->Reposition();
}

void RectTransform::SetLocalPosition(Vector3 p) {
    // A position set directly moves the anchored position with it.
    const Rect parent = ParentRect();
    const Vector2 reference{parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
                            parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
    // The inverse of Reposition's sum, so a later Reposition with the same parent rectangle
    // arrives at the same place.
    anchoredPosition_ = {p.x - reference.x, p.y - reference.y};
    Transform::SetLocalPosition(p);
    placedLocal_ = p;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Reposition();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Reposition();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Reposition();
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = {v.x, v.y};
    // Reposition takes z from localPosition_, so the new depth has to be stored before it runs.
    localPosition_.z = v.z;
    Transform::SetLocalPosition(localPosition_);
    Reposition();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Reposition();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    Reposition();
}

// Distances of the lower left and upper right corners from their anchors: anchored position 10,
// size delta 100 and pivot 0.5 give -40 and 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves one corner and leaves offsetMax where it was. From -40 and 60, setting -20 shrinks the
// size delta to 80 and shifts the anchored position from 10 to 20, and 20 + 80 * 0.5 is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    Reposition();
}

// The mirror case: the growth is weighted by the pivot itself, which keeps offsetMin fixed.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Reposition();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    corners[0] = {rect_.xMin(), rect_.yMin(), 0};
    corners[1] = {rect_.xMin(), rect_.yMax(), 0};
    corners[2] = {rect_.xMax(), rect_.yMax(), 0};
    corners[3] = {rect_.xMax(), rect_.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4& m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint(corners[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    int i = axis == Axis::Horizontal ? 0 : 1;
    float parentSize = i == 0 ? parent.width : parent.height;
    float anchorSpan = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    // Solves Reposition's size formula for the delta: 120 wanted, with a parent of 200 and a span
    // of 0.5, gives 20.
    float delta = size - parentSize * anchorSpan;
    (i == 0 ? sizeDelta_.x : sizeDelta_.y) = delta;
    Reposition();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    const Rect parent = ParentRect();
    const float parentSize = horizontal ? parent.width : parent.height;
    const float p = horizontal ? pivot_.x : pivot_.y;
    // The position is that of the pivot, measured from the edge: inset 10, size 100 and pivot 0.5
    // give 60 from the left and -60 from the right.
    float position = fromEnd ? -inset - size * (1.0f - p) : inset + size * p;
    if (horizontal) {
        // Both anchors sit on the edge, so the size delta equals the size. The other axis is
        // untouched.
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        anchoredPosition_.x = position;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = position;
    }
    (void)parentSize;
    Reposition();
}

void RectTransform::OnParentChangedInternal() {
    // A move that kept the world placement recomputed the local position: the anchored position follows it.
    // Otherwise (a copy placed under a parent, a layout's child) the anchored position is kept in the new
    // parent's rectangle.
    // NOTE: a world-keeping move whose new local position happens to equal the old one is taken as the other.
    if (localPosition_ != placedLocal_) SetLocalPosition(localPosition_);
    // Needed in both cases, as the new parent's rectangle can change the size even when the
    // position is kept.
    Reposition();
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    Transform::CopyPlacementFrom(other);
    if (auto* rt = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = rt->anchorMin_;
        anchorMax_ = rt->anchorMax_;
        anchoredPosition_ = rt->anchoredPosition_;
        sizeDelta_ = rt->sizeDelta_;
        pivot_ = rt->pivot_;
        rect_ = rt->rect_;
    } else {
        // A plain Transform has no anchors to copy, so the anchored position is derived from the
        // local position under this element's own anchors.
        SetLocalPosition(localPosition_);
    }
}

}  // namespace engine
