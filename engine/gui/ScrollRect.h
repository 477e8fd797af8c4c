#pragma once
// A scroll view: dragging moves its content (a child of the viewport, normally larger than it) along the
// enabled axes. Past the content's edges the movement is free (Unrestricted), springs back (Elastic, with
// rubber-band resistance while dragging) or stops (Clamped). Released, the content keeps its velocity and
// slows by decelerationRate each second (0 stops at once) when inertia is on. Content smaller than the viewport
// counts as the viewport's size, placed by its pivot, so it rests where its pivot puts it. Positions are the
// content's anchoredPosition; velocity is in those units per second. Drags on children that do not handle
// drags themselves (buttons, images) come to the scroll view. onValueChanged reports the normalised position
// whenever the content, the viewport or their sizes changed since the last frame.
//
// Derived controls (a joystick) override the drag handlers and call these first.

#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/gui/UIBehaviour.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect)

public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // Null: the scroll view's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring takes to bring elastic content back (about).
    float elasticity = 0.1f;
    bool inertia = true;
    Event<Vector2> onValueChanged;

    // Share of the speed kept after a second, 0..1.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate);
    Vector2 velocity() const { return velocity_; }
    // A velocity that is not a finite number is taken as 0 (logged).
    void SetVelocity(Vector2 velocity);
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0..1 per axis: 0 the content's left or bottom edge at the viewport's, 1 its right or top edge. Content no
    // larger than the viewport reads 0 and does not move.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    // Moves released content (inertia, springs, clamps) and reports changes.
    void LateUpdate() override;

protected:
    RectTransform* viewRect() const;
    // Sets the content's position on the enabled axes.
    virtual void SetContentAnchoredPosition(Vector2 position);
    // The content's and the viewport's rectangles in the viewport's space, from the current placement.
    void UpdateBounds();
    // How far the content must move to be inside its bounds, were it moved by delta.
    Vector2 CalculateOffset(Vector2 delta) const;

    Rect viewBounds_;
    Rect contentBounds_;

private:
    void SetNormalizedPosition(float value, int axis);
    // The viewport's rectangle and the content's bounds in the viewport's space, content no larger than the
    // viewport widened to it about the content's pivot.
    void ComputeBounds(Rect& view, Rect& content) const;
    float NormalizedPosition(int axis) const;
    bool Bounded(int axis) const { return axis == 0 ? horizontal : vertical; }

    float decelerationRate_ = 0.135f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    bool hasPrevious_ = false;
    Vector2 prevPosition_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
};

}  // namespace engine
