#pragma once
// Screen measures the adapters share: the screen's height in UI units at the 1080 reference width, the
// blend factor over a band of UI heights, and whether a screen counts as elongated (notched).

class ScreenFit {
public:
    static constexpr float kReferenceWidth = 1080.0f;

    // 1080 / screen width x screen height.
    static float UIHeight();
    // (uiHeight - from) / span, clamped to 0..1.
    static float Blend(float uiHeight, float from, float span);
    // A normal device: always with isOnlyIos, else when short side / long side is above 0.5.
    static bool IsNormalDevice(bool isOnlyIos, int screenWidth, int screenHeight);
};
