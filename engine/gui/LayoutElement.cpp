/*
 * Holds the sizes, the ignore flag and the priority that a layout reads from this object, and
 * queues a new layout when one of them really changes. Size setters share Set; the flag and the
 * priority repeat its compare, store and mark steps for their own types. Enabling, disabling and
 * moving to another parent also queue a layout, since each can change what the surrounding group
 * has to place.
 */
#include "engine/gui/LayoutElement.h"

#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<LayoutElement, UIBehaviour>([](TypeBuilder<LayoutElement>& t) {
    t.Property<bool>("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout);
    t.Property<float>("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth);
    t.Property<float>("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight);
    t.Property<float>("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth);
    t.Property<float>("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight);
    t.Property<float>("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth);
    t.Property<float>("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight);
    t.Property<int>("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
});
}  // namespace

// While inactive, a setter only stores its value; OnEnable marks later, so the change still
// reaches the layout.
void LayoutElement::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

// The comparison is exact, so assigning the same size every frame queues nothing.
void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignoreLayout_ == ignore) return;
    ignoreLayout_ = ignore;
    SetDirty();
}
void LayoutElement::SetMinWidth(float v) {
    Set(minWidth_, v);
}
void LayoutElement::SetMinHeight(float v) {
    Set(minHeight_, v);
}
void LayoutElement::SetPreferredWidth(float v) {
    Set(preferredWidth_, v);
}
void LayoutElement::SetPreferredHeight(float v) {
    Set(preferredHeight_, v);
}
void LayoutElement::SetFlexibleWidth(float v) {
    Set(flexibleWidth_, v);
}
void LayoutElement::SetFlexibleHeight(float v) {
    Set(flexibleHeight_, v);
}
void LayoutElement::SetLayoutPriority(int priority) {
    if (layoutPriority_ == priority) return;
    layoutPriority_ = priority;
    SetDirty();
}

void LayoutElement::OnEnable() {
    SetDirty();
}
// Disabled, it no longer counts: the layout it was part of is laid out again.
void LayoutElement::OnDisable() {
    // Marks directly, because SetDirty would drop the mark if IsActive() is already false at this
    // point.
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}
// The mark climbs from the parent held at this moment; a former parent is not reached from here.
void LayoutElement::OnTransformParentChanged() {
    SetDirty();
}

}  // namespace engine
