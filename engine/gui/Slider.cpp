/*
 * Turns pointer positions into a value and the value into anchors. A press or drag goes through
 * UpdateDrag to a 0..1 position, then through SetNormalizedValue to Set, which clamps, stores,
 * redraws and reports. The range setters pass the current value through Set again, so it follows
 * when an end moves. Direction is reduced to an axis and a reversed flag, and dragging and drawing
 * must apply both alike to stay in step.
 */
#include "engine/gui/Slider.h"

#include <cmath>

#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

template <>
struct EnumNames<Slider::Direction> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Slider::Direction> kNames[] = {
        {"LeftToRight", Slider::Direction::LeftToRight},
        {"RightToLeft", Slider::Direction::RightToLeft},
        {"BottomToTop", Slider::Direction::BottomToTop},
        {"TopToBottom", Slider::Direction::TopToBottom}};
};

namespace {
const bool kRegistered = RegisterComponent<Slider, Selectable>([](TypeBuilder<Slider>& t) {
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Property<Slider::Direction>("direction", &Slider::direction, &Slider::SetDirection);
    t.Property<float>("minValue", &Slider::minValue, &Slider::SetMinValue);
    t.Property<float>("maxValue", &Slider::maxValue, &Slider::SetMaxValue);
    t.Property<bool>("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers);
    // After the range, so it is clamped to it.
    t.Property<float>("value", &Slider::value, &Slider::SetValueWithoutNotify);
});

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

// A NaN or infinite input becomes minValue_. The ends may come in either order: minValue_ 10 with
// maxValue_ 0 still clamps to 0..10.
float Slider::ClampValue(float v) const {
    if (!std::isfinite(v)) v = minValue_;
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // An unchanged value can still need redrawing, because the range may have moved: 5 in 0..10
    // sits at 0.5, but at 0.25 once the maximum is 20.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    // Stored before the event, so a listener that reads value() gets the new one, and one that
    // sets the same value again raises no second event.
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}
void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal ends leave no span to divide by.
    if (minValue_ == maxValue_) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, n));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        auto* image = fill->gameObject()->GetComponent<Image>();
        // Each case starts from full anchors. At n = 0.25 a forward fill spans 0..0.25 and a
        // reversed one 0.75..1, while a Filled image keeps 0..1 and takes n as its amount.
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reversed()) {
            At(anchorMin, a) = 1.0f - n;
        } else {
            At(anchorMax, a) = n;
        }
        if (fill->anchorMin() != anchorMin) fill->SetAnchorMin(anchorMin);
        if (fill->anchorMax() != anchorMax) fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin = handle->anchorMin(), anchorMax = handle->anchorMax();
        // Both anchors meet at one point along the axis; those across it keep their values.
        At(anchorMin, a) = At(anchorMax, a) = reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The handle moves within its parent; without a handle the fill's parent is the track.
    RectTransform* track = nullptr;
    if (RectTransform* handle = handleRect.Get()) track = dynamic_cast<RectTransform*>(handle->parent());
    if (!track)
        if (RectTransform* fill = fillRect.Get()) track = dynamic_cast<RectTransform*>(fill->parent());
    if (!track) return;
    const float length = At(track->rect().size(), axis());
    if (length <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    local -= track->rect().position();
    // With a track 200 long, a pointer 130 from its lower edge and a handle grabbed 10 past its
    // centre, t is (130 - 10) / 200 = 0.6, and a reversed slider uses 0.4.
    const float t = Mathf::Clamp01((At(local, axis()) - At(grabOffset_, axis())) / length);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press, so an earlier grab can't shift a jump on the bare track. A
    // press on the handle only records the offset and leaves the value alone.
    grabOffset_ = {};
    RectTransform* handle = handleRect.Get();
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                     eventData.pressEventCamera(), local))
            grabOffset_ = local - handle->rect().center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Tested again on each drag event, so a slider that stops being interactable in mid-drag stops
    // following the pointer.
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
}

}  // namespace engine
