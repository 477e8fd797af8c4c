#pragma once
// Base of the layout groups: places the active children of its object that do not ignore layout (in sibling
// order) inside its rectangle less the padding, and reports the sizes that takes. Children are set from the
// top-left corner: their anchors and pivot-relative placement are rewritten on the axes the group drives.
// While the group is disabled its children stay where they were put. A group with no children lays out
// nothing.

#include <vector>

#include "engine/gui/LayoutInterfaces.h"
#include "engine/gui/LayoutUtility.h"
#include "engine/gui/RectOffset.h"
#include "engine/gui/UIBehaviour.h"
#include "engine/render/TextGenerator.h"

namespace engine {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    ENGINE_COMPONENT(LayoutGroup)

public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    // Where the children sit when they take less room than there is.
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    // The sizes from the last layout calculation.
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }
    // Collects the children it lays out; derived groups then compute their sizes.
    void CalculateLayoutInputHorizontal() override;

    RectTransform* rectTransform() const;
    // The children of the last calculation; valid until the end of the frame.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;
    void OnTransformParentChanged() override;

protected:
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // The inset from the left (axis 0) or top (axis 1) edge where a block of that size starts.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the alignment's place along the axis (from the left, from the top).
    float GetAlignmentOnAxis(int axis) const;
    // Places a child at an inset from the left or top edge, with a size (or keeping its size).
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void SetDirty();
    template <typename T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    std::vector<RectTransform*> rectChildren_;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
