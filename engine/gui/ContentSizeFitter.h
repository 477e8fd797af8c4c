#pragma once
// Sizes its own rectangle to what the object's layout elements ask for, per axis: Unconstrained leaves the
// size alone, MinSize and PreferredSize take the min or preferred size (of its layout group, text, image or
// LayoutElement). The rectangle grows about its pivot (a list whose pivot is at the top grows downwards).

#include "engine/gui/LayoutInterfaces.h"
#include "engine/gui/UIBehaviour.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    ENGINE_COMPONENT(ContentSizeFitter)

public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    void SetDirty();
    RectTransform* rectTransform() const;

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
