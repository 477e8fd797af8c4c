#pragma once
// Sets its root canvas's scale factor from the screen. ScaleWithScreenSize maps the reference resolution to
// the screen: MatchWidthOrHeight blends the width and height ratios on a log scale (0 matches the width, 1
// the height, 0.5 halfway), Expand takes the smaller ratio, Shrink the larger. ConstantPixelSize uses
// scaleFactor as it is.

#include "engine/gui/UIBehaviour.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public UIBehaviour {
    ENGINE_COMPONENT(CanvasScaler)

public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    float defaultSpriteDPI = 96.0f;

    // The scale for a screen of that many pixels.
    float ScaleFor(float screenWidth, float screenHeight) const;
    // Applies the scale to the canvas on this object (the gui module calls it each frame).
    void Handle();

    void OnEnable() override;
};

}  // namespace engine
