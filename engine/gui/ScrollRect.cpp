/*
 * Moves a content rectangle within a viewport: the drag handlers place it from the pointer, and
 * LateUpdate carries it on once released. Both work from viewBounds_ and contentBounds_, which
 * describe the current placement only, so UpdateBounds runs before offsets are computed and again
 * after each move. CalculateOffset turns those rectangles into the correction that elastic,
 * clamped and dragged movement share. While a drag lasts, LateUpdate measures the content's speed
 * in velocity_, which inertia or the spring then uses after OnEndDrag. It ends by comparing the
 * placement with the last recorded one to raise onValueChanged.
 */
#include "engine/gui/ScrollRect.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

template <>
struct EnumNames<ScrollRect::MovementType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, ScrollRect::MovementType> kNames[] = {
        {"Unrestricted", ScrollRect::MovementType::Unrestricted},
        {"Elastic", ScrollRect::MovementType::Elastic},
        {"Clamped", ScrollRect::MovementType::Clamped}};
};

namespace {

// The initialiser runs during static initialisation, which is what registers the component.
// decelerationRate goes through its setter so that a layout value is range checked; the others are
// written straight to their fields.
const bool kRegistered = RegisterComponent<ScrollRect, UIBehaviour>([](TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content);
    t.Field("viewport", &ScrollRect::viewport);
    t.Field("horizontal", &ScrollRect::horizontal);
    t.Field("vertical", &ScrollRect::vertical);
    t.Field("movementType", &ScrollRect::movementType);
    t.Field("elasticity", &ScrollRect::elasticity);
    t.Field("inertia", &ScrollRect::inertia);
    t.Property<float>("decelerationRate", &ScrollRect::decelerationRate, &ScrollRect::SetDecelerationRate);
});

// Offsets smaller than this are rounding, not content out of place: acting on them would make still content
// creep.
constexpr float kOffsetEpsilon = 0.001f;
// A spring this close to its edge is there.
constexpr float kSettleDistance = 0.1f;
// Speeds below this many units a second stop.
constexpr float kStopSpeed = 1.0f;

// A critically damped spring toward target: the value and its speed after dt.
float Spring(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when elasticity is 0; the spring then arrives practically at
    // once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (out > target)) {
        // Reached when the step crosses the target: going from 0 to 10, a result of 10.5 becomes
        // 10 and the speed is dropped, so the spring does not swing back.
        out = target;
        speed = 0.0f;
    }
    return out;
}

// How much of an overshoot shows while dragging past the edge: less and less the farther it goes.
float RubberDelta(float overStretching, float viewSize) {
    // Also guards the division below against a viewport of no size.
    if (viewSize <= 0.0f) return 0.0f;
    // The result keeps the sign of the overshoot and approaches viewSize without reaching it. With
    // a view of 100, an overshoot of 100 gives (1 - 1/1.55) * 100, about 35.5.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Axis 0 is x and anything else y. This overload returns a reference, so the per-axis loops can
// write through it.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

// A rate above 1 would make released content speed up, so 1.5 becomes 1; NaN and infinities become
// 0, which stops it at once.
void ScrollRect::SetDecelerationRate(float rate) {
    if (!std::isfinite(rate) || rate < 0.0f || rate > 1.0f) {
        LogError(Concat("ScrollRect: deceleration rate ", rate, " is outside 0..1; clamped"));
        rate = std::isfinite(rate) ? Mathf::Clamp01(rate) : 0.0f;
    }
    decelerationRate_ = rate;
}

void ScrollRect::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity)) {
        LogError("ScrollRect: a velocity that is not a number; stopped instead");
        velocity = {};
    }
    velocity_ = velocity;
}

// May be null when neither a viewport is set nor this object's transform is a RectTransform;
// callers have to allow for that.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::ComputeBounds(Rect& view, Rect& bounds) const {
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    view = v ? v->rect() : Rect();
    if (!c || !v) {
        // Without content or a view the bounds equal the view, so nothing is hidden, the offset is
        // zero and the normalised position reads 0.
        bounds = view;
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const Matrix4x4 toView = v->worldToLocalMatrix();
    // Starts inverted so that the first corner sets all four limits. Going through world corners
    // takes the content's rotation and scale into account: the result is the box around it along
    // the view's axes.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& corner : corners) {
        Vector3 p = toView.MultiplyPoint(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    Vector2 size{x1 - x0, y1 - y0};
    Vector2 center{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(view.size(), axis) - At(size, axis);
        if (excess > 0.0f) {
            // Shifts the centre so that the widening leaves the pivot's side in place. Content at
            // 0..60 in a view 100 wide has an excess of 40: with pivot x 0 the centre goes from 30
            // to 50, giving 0..100; with pivot x 1 it goes to 10, giving -40..60.
            At(center, axis) -= excess * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(view.size(), axis);
        }
    }
    bounds = {center - size * 0.5f, size};
}

void ScrollRect::UpdateBounds() {
    ComputeBounds(viewBounds_, contentBounds_);
}

// Relies on contentBounds_ being up to date, since delta is counted from there. Axes that are
// switched off keep a zero offset.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Bounded(axis)) continue;
        const float contentMin = At(contentBounds_.min(), axis) + At(delta, axis);
        const float contentMax = At(contentBounds_.max(), axis) + At(delta, axis);
        const float minOffset = At(viewBounds_.min(), axis) - contentMin;
        const float maxOffset = At(viewBounds_.max(), axis) - contentMax;
        // A negative minOffset is a gap at the left or bottom: content at 20..320 in a view of
        // 0..100 gives -20. ComputeBounds makes content at least as large as the view, so gaps on
        // both sides cannot occur together and one correction is enough.
        if (minOffset < -kOffsetEpsilon)
            At(offset, axis) = minOffset;
        else if (maxOffset > kOffsetEpsilon)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Skips the placement and the bounds when nothing moves, as when both axes are off.
    if (position == current) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

// Computes its own rectangles instead of using the stored ones, so it can be const and is right
// between frames. With a view starting at 0, content starting at -50 and 200 units hidden, the
// result is 50 / 200 = 0.25.
float ScrollRect::NormalizedPosition(int axis) const {
    Rect view, bounds;
    ComputeBounds(view, bounds);
    const float hidden = At(bounds.size(), axis) - At(view.size(), axis);
    if (hidden <= kOffsetEpsilon) return 0.0f;
    return (At(view.min(), axis) - At(bounds.min(), axis)) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!std::isfinite(value)) {
        LogError("ScrollRect: a normalised position that is not a number");
        return;
    }
    // Pending layout may still change the content's size, and the hidden length below depends on
    // it.
    LayoutRebuilder::UpdateLayouts();
    UpdateBounds();
    const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    if (hidden <= kOffsetEpsilon) return;
    // Inverse of NormalizedPosition: for 0.25 with 200 hidden and a view starting at 0, the
    // content's lower edge belongs at -50. The value is not limited to 0..1.
    const float wantedMin = At(viewBounds_.min(), axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float moved = At(position, axis) + wantedMin - At(contentBounds_.min(), axis);
    if (std::fabs(moved - At(position, axis)) > 0.01f) {
        At(position, axis) = moved;
        c->SetAnchoredPosition(position);
        // Otherwise leftover inertia would carry the content away from the position just set.
        At(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Stops coasting content before a drag has begun; dragging_ is not touched here.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* v = viewRect();
    if (eventData.button != InputButton::Left || !IsActive() || !v || !content) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, eventData.position, eventData.pressEventCamera(),
                                                             pointerStartLocal_);
    // OnDrag measures from this position and the pointer's start, so both are taken once and stay
    // fixed during the drag.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* v = viewRect();
    if (!dragging_ || eventData.button != InputButton::Left || !IsActive() || !v || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, eventData.position, eventData.pressEventCamera(),
                                                                  local))
        return;
    UpdateBounds();
    // Computed from the start of the drag, not from the last event, so the resistance applied
    // below does not build up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // Past the edges the content follows less and less (or not at all when clamped).
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // Brings the content back to the edge first. For Elastic, part of the overshoot is then given
    // back: pulled 100 past the edge of a 100 wide view, it ends about 35.5 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0.0f)
                At(position, axis) -= RubberDelta(At(offset, axis), At(viewBounds_.size(), axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // The first LateUpdate after enabling only records a baseline, so it raises no event and takes
    // no speed from a stale position.
    hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    LayoutRebuilder::UpdateLayouts();
    UpdateBounds();
    // Unscaled time keeps scrolling alive while the game's time scale is 0.
    const float dt = Time::unscaledDeltaTime();
    if (!Finite(velocity_)) velocity_ = {};
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity_, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                const float from = At(position, axis);
                const float target = from + At(offset, axis);
                At(position, axis) = Spring(from, target, speed, elasticity, dt);
                if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
                // The spring's tail is too slow to see: settle on the edge instead of creeping toward it.
                if (std::fabs(target - At(position, axis)) < kSettleDistance) {
                    At(position, axis) = target;
                    speed = 0.0f;
                }
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at a rate of 0.135 a
                // speed of 1000 is down to 135 after one second, however many frames that took.
                speed *= std::pow(decelerationRate_, dt);
                if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
                At(position, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The delta is taken from the content's present position because contentBounds_ still
            // describes it; position has not been applied yet.
            const Vector2 clamp = CalculateOffset(position - c->anchoredPosition());
            position += clamp;
            // Stopped by the edge: no speed left on that axis.
            if (clamp.x != 0.0f) velocity_.x = 0.0f;
            if (clamp.y != 0.0f) velocity_.y = 0.0f;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f && hasPrevious_) {
        const Vector2 frameVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends a part of this frame's speed in, a fifth at a dt of 0.02, to smooth uneven
        // pointer input. A pointer held still feeds in zeros, so a pause before release lets the
        // speed fade.
        velocity_ = Vector2::Lerp(velocity_, frameVelocity, dt * 10.0f);
        if (!Finite(velocity_)) velocity_ = {};
    }
    // Has to follow the velocity step, which needs the old prevPosition_.
    if (!hasPrevious_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        const bool first = !hasPrevious_;
        hasPrevious_ = true;
        prevPosition_ = c->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        // Raised after the new state is stored, so a change made by a listener is noticed on the
        // next frame.
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace engine
