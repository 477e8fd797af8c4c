#pragma once
// A burst of image particles thrown up against gravity from around the component's position: each particle
// leaves after its launch delay (i x lanchTime), moves by its velocity every frame (units per frame, gravity
// g taken off per second), spins, and may shrink and fade through its own scale and colour tweens. The burst
// ends, hiding the component, lifeTime seconds after the play; particles still waiting then never show.
// The layout's particles are completed to effCount by clones of randomly chosen ones.

#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenColor.h"
#include "ui/tween/ZinTweenScale.h"

class LanchParticalOG : public engine::Component {
    ENGINE_COMPONENT(LanchParticalOG)

public:
    struct TfSpeed {
        engine::Ref<engine::Transform> tf;
        // Velocity, units per frame.
        float x = 0.0f;
        float y = 0.0f;
        // Degrees per second.
        float rotSpeed = 0.0f;
        // Launch angle from straight up, positive to the right.
        float rot = 0.0f;
        float lanchTime = 0.0f;
        // Launch delay left.
        float curTime = 0.0f;
        bool isHide = true;
    };

    engine::Vector2 rotations{-30.0f, 30.0f};
    engine::Vector2 speeds{10.0f, 10.0f};
    engine::Vector2 startScale{0.8f, 1.2f};
    engine::Vector2 radius{30.0f, 30.0f};
    float lifeTime = 2.0f;
    std::vector<engine::Ref<engine::GameObject>> effs;
    int effCount = 30;
    float lanchTime = 0.0f;
    float g = 9.8f;
    bool isScaleChange = false;
    engine::Vector2 endScale{0.0f, 0.2f};
    engine::Vector2 imgRotRange{0.0f, 360.0f};
    engine::Vector2 imgRotSpeed{-90.0f, 90.0f};
    bool isRandomColor = false;
    engine::Color color1 = engine::Color::white();
    engine::Color color2{0.0f, 0.0f, 1.0f, 1.0f};
    bool isColorToAlpha = true;
    // End alpha of the layout's own particles at creation (replays fade to 0).
    float alphaE = 0.0f;
    bool isColorChange = true;
    engine::Color color1E = engine::Color::white();
    engine::Color color2E{0.0f, 0.0f, 1.0f, 1.0f};
    std::function<void()> OnPlayEnd;
    std::vector<engine::Ref<ZinTweenScale>> effS;
    std::vector<engine::Ref<ZinTweenColor>> effC;
    std::vector<TfSpeed> tfs;
    float curTime = 0.0f;

    // A burst at its own position with new random values.
    void PlayEff();
    // New random values, then a burst at the world position.
    void RePlayEff(engine::Vector3 worldPos);
    // A burst at the world position with the current values (particles start where the last burst left them).
    void PlayEff(engine::Vector3 worldPos);
    void Hide();

    void Awake() override;
    void Update() override;

private:
    // Draws a particle's look: uniform scale, angle, place, colour and end scale (all when `whole`; the
    // layout's own particles keep their place, scale and angle).
    void DrawLook(std::size_t i, bool whole, float endAlpha);
    void DrawMotion(TfSpeed& speed, std::size_t i);
};
