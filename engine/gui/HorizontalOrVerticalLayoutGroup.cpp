/*
 * Measures a row or column of children and then shares the group's real size among them.
 * CalcAlongAxis collects each child's min, preferred and flexible size, caches them per axis and
 * reports the totals; SetChildrenAlongAxis reads that cache and those totals to place the
 * children. Both take the axis and whether the group is vertical, and from these decide if they
 * work along the line of children or across it. For each axis the calculation must come before the
 * placing, since the totals are not recomputed there.
 */
#include "engine/gui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
using Group = HorizontalOrVerticalLayoutGroup;
const bool kRegistered = RegisterComponent<Group, LayoutGroup>([](TypeBuilder<Group>& t) {
    t.Property<float>("spacing", &Group::spacing, &Group::SetSpacing);
    t.Property<bool>("childForceExpandWidth", &Group::childForceExpandWidth, &Group::SetChildForceExpandWidth);
    t.Property<bool>("childForceExpandHeight", &Group::childForceExpandHeight, &Group::SetChildForceExpandHeight);
    t.Property<bool>("childControlWidth", &Group::childControlWidth, &Group::SetChildControlWidth);
    t.Property<bool>("childControlHeight", &Group::childControlHeight, &Group::SetChildControlHeight);
    t.Property<bool>("reverseArrangement", &Group::reverseArrangement, &Group::SetReverseArrangement);
});
}  // namespace

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    LayoutSizes s;
    if (control) {
        s = LayoutUtility::GetSizes(child, axis);
    } else {
        // A child whose size the group does not control is measured by its present rectangle, so
        // min equals preferred and it cannot be squeezed in the totals.
        s.min = s.preferred = axis == 0 ? child.rect().width : child.rect().height;
        s.flexible = 0.0f;
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = float(axis == 0 ? padding().horizontal() : padding().vertical());
    // Across the row (a column's width, a row's height) the largest child decides; along it, they add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // The cache holds one entry per child in the order of rectChildren_, because the placing step
    // looks sizes up by the same index.
    auto& sizes = childSizes_[axis];
    sizes.clear();
    for (RectTransform* child : rectChildren_) {
        LayoutSizes s = ChildSizes(*child, axis);
        sizes.push_back(s);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a spacing for each child, but n children have n - 1 gaps. Padding 20,
    // children of 50 and 30 and spacing 10 make 20 + 60 + 40 - 10 = 110.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred from falling below min, so the interpolation range used when placing is
    // never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const float size = axis == 0 ? rt->rect().width : rt->rect().height;
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    auto& sizes = childSizes_[axis];
    // Sizes are computed by the calculation step; a group set without one measures now.
    if (sizes.size() != rectChildren_.size()) {
        sizes.clear();
        for (RectTransform* child : rectChildren_) sizes.push_back(ChildSizes(*child, axis));
    }
    const std::size_t n = rectChildren_.size();
    if (alongOtherAxis) {
        const float innerSize = size - float(axis == 0 ? padding().horizontal() : padding().vertical());
        for (std::size_t i = 0; i < n; ++i) {
            RectTransform& child = *rectChildren_[i];
            const LayoutSizes& s = sizes[i];
            // With 200 units inside the padding, a child of min 50 and preferred 120 gets 120, or
            // the full 200 if it is flexible; with only 30 units it still gets 50 and overflows.
            const float required =
                std::clamp(innerSize, s.min, s.flexible > 0.0f ? std::max(s.min, size) : s.preferred);
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned within the cell: a child of 100 in a
                // cell of 200 with alignment 0.5 moves in by 50.
                const float own = axis == 0 ? child.rect().width : child.rect().height;
                SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = float(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // Room beyond the preferred total either shifts the whole block by the alignment, when
        // nobody is flexible, or is split by flexible weight. A surplus of 60 over a total weight
        // of 3 gives 20 per unit, so a child of weight 2 grows by 40.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) - float(axis == 0 ? padding().horizontal() : padding().vertical()));
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero, and then min is the right size anyway. Otherwise size 150
    // between min 100 and preferred 200 gives 0.5; below the min total the factor stays 0 and the
    // children overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minToPreferred =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (std::size_t k = 0; k < n; ++k) {
        // Reversing changes only the order of placing; i still pairs each child with its own
        // cached size.
        const std::size_t i = reverseArrangement_ ? n - 1 - k : k;
        RectTransform& child = *rectChildren_[i];
        const LayoutSizes& s = sizes[i];
        float childSize = Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child.rect().width : child.rect().height;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child does not
        // move the cells after it.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
