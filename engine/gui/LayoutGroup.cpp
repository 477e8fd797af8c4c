/*
 * Supplies what concrete layout groups share: gathering children, storing the computed sizes per
 * axis, and turning alignment and padding into child positions. The horizontal calculation refills
 * rectChildren_, which nothing here refills for the vertical axis, so horizontal has to run first.
 * Property, hierarchy and enable changes go to LayoutRebuilder, which later calls back into the
 * group.
 */
#include "engine/gui/LayoutGroup.h"

#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/TextAnchorNames.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
const bool kRegistered = RegisterComponent<LayoutGroup, UIBehaviour>([](TypeBuilder<LayoutGroup>& t) {
    t.Property<RectOffset>("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding);
    t.Property<TextAnchor>("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
});
}  // namespace

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void LayoutGroup::SetPadding(RectOffset padding) {
    SetProperty(padding_, padding);
}
void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    SetProperty(childAlignment_, alignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (const auto& child : gameObject()->children()) {
        if (!child->activeInHierarchy()) continue;
        auto* rt = dynamic_cast<RectTransform*>(child->transform());
        if (!rt) continue;
        bool ignored = false;
        for (const auto& c : child->components()) {
            auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c.get());
            // A disabled ignorer has no say; among enabled ones, a single true is enough to leave
            // the child out.
            if (ignorer && c->isActiveAndEnabled() && ignorer->ignoreLayout()) {
                ignored = true;
                break;
            }
        }
        if (!ignored) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Relies on TextAnchor running row by row, three to a row, from UpperLeft at 0. Value 5 gives
    // 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rt = rectTransform();
    const float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
    const float required = requiredSpaceWithoutPadding + float(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // With width 200, left and right padding 10 and content 100, the surplus is 80, so centred
    // content starts at 10 + 40 = 50. Content of 240 gives a surplus of -60 and a start of -20:
    // when centred, it overflows on both sides.
    const float surplus = available - required;
    return float(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, axis == 0 ? child.rect().width : child.rect().height);
}

void LayoutGroup::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() {
    // Tracking lets the pass notice size changes that no setter reports; the mark gets the group
    // laid out without waiting for such a change.
    LayoutRebuilder::Track(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Untrack(this);
    // Its children stay; the layout around it may want other sizes now.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}
void LayoutGroup::OnTransformParentChanged() {
    SetDirty();
}

}  // namespace engine
