#pragma once
// Children in one row (horizontal) or one column (vertical), spacing apart. Along the row each child gets
// between its min and preferred size (by how much room there is), plus a share of any room left by its
// flexible size; across the row it fills the room up to its preferred size (the whole room when flexible).
// With childControlWidth/Height off the group keeps the child's own size and places it in its cell;
// childForceExpand gives every child a flexible size of at least 1, so the cells share the extra room.
// Rows run left to right, columns top to bottom (reverseArrangement turns them).

#include <vector>

#include "engine/gui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup)

public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { SetProperty(childForceExpandWidth_, v); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { SetProperty(childForceExpandHeight_, v); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool v) { SetProperty(childControlWidth_, v); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool v) { SetProperty(childControlHeight_, v); }
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool v) { SetProperty(reverseArrangement_, v); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    LayoutSizes ChildSizes(RectTransform& child, int axis) const;

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool reverseArrangement_ = false;
    // Children's sizes of the last calculation, per axis (a text is measured once per pass).
    std::vector<LayoutSizes> childSizes_[2];
};

}  // namespace engine
