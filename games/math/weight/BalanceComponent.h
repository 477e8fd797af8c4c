#pragma once
// A balance's beam: tilts zRot degrees toward the heavier side (Left: +zRot, Right: -zRot) or stays level.

#include "engine/scene/Component.h"
#include "games/math/weight/WeightType.h"

class ZinTweenRot;

class BalanceComponent : public engine::Component {
    ENGINE_COMPONENT(BalanceComponent)

public:
    engine::Ref<ZinTweenRot> ganTw;
    float zRot = 12;
    WeightType weight = WeightType::Left;
    // Where the pans hang.
    engine::Ref<engine::Transform> leftAnchor;
    engine::Ref<engine::Transform> rightAnchor;

    // The beam's angle for the weight, in degrees.
    float TargetAngle() const;
    // The beam level, then tweened to its angle.
    void PlayTw();
};
