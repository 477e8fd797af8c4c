/*
 * Resizes an object's own rectangle from the sizes its layout elements report, one axis at a time.
 * Enabling the component or changing a mode only asks LayoutRebuilder for a rebuild; the resize
 * happens later, in SetLayoutHorizontal and SetLayoutVertical, which share Fit. LayoutRebuilder
 * tracks the component from OnEnable to OnDisable.
 */
#include "engine/gui/ContentSizeFitter.h"

#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/LayoutUtility.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, ContentSizeFitter::FitMode> kNames[] = {
        {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
        {"MinSize", ContentSizeFitter::FitMode::MinSize},
        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
};

namespace {
using Fitter = ContentSizeFitter;
const bool kRegistered = RegisterComponent<Fitter, UIBehaviour>([](TypeBuilder<Fitter>& t) {
    t.Property<Fitter::FitMode>("horizontalFit", &Fitter::horizontalFit, &Fitter::SetHorizontalFit);
    t.Property<Fitter::FitMode>("verticalFit", &Fitter::verticalFit, &Fitter::SetVerticalFit);
});
}  // namespace

RectTransform* ContentSizeFitter::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    // Setting the same mode again asks for no rebuild.
    if (horizontalFit_ == mode) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (verticalFit_ == mode) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = rectTransform();
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (!rt || mode == FitMode::Unconstrained) return;
    const LayoutSizes sizes = LayoutUtility::GetSizes(*rt, axis);
    // Unconstrained has already returned, so whatever is not MinSize here is PreferredSize.
    const float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    const float current = axis == 0 ? rt->rect().width : rt->rect().height;
    // A rectangle that already has the wanted size is not written again.
    if (size != current)
        rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                      size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0);
}
void ContentSizeFitter::SetLayoutVertical() {
    Fit(1);
}

void ContentSizeFitter::SetDirty() {
    // An inactive fitter asks for nothing; OnEnable makes the request when it comes back.
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Track(this);
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Untrack(this);
    // Marked directly and not through SetDirty, whose IsActive test could drop the request while
    // the component is being disabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
