/*
 * Turns the stored weight into a beam angle and plays a tween from level to that angle; weight
 * must be set before PlayTw, which reads it when called.
 */
#include "games/math/weight/BalanceComponent.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "ui/tween/ZinTweenRot.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BalanceComponent>([](engine::TypeBuilder<BalanceComponent>& type) {
    type.Field("ganTw", &BalanceComponent::ganTw);
    type.Field("zRot", &BalanceComponent::zRot);
    type.Field("leftAnchor", &BalanceComponent::leftAnchor);
    type.Field("rightAnchor", &BalanceComponent::rightAnchor);
});
}  // namespace

float BalanceComponent::TargetAngle() const {
    switch (weight) {
        case WeightType::Left:
            return zRot;
        case WeightType::Right:
            return -zRot;
        case WeightType::Same:
            break;
    }
    // Same ends here, so an even balance tweens from 0 to 0.
    return 0;
}

void BalanceComponent::PlayTw() {
    ZinTweenRot* tw = ganTw.Get();
    if (!tw) return;
    // Levelled at once, so a tilt left from an earlier question does not show.
    tw->transform()->SetLocalEulerAngles({0, 0, 0});
    tw->from = {0, 0, 0};
    tw->to = {0, 0, TargetAngle()};
    tw->spaceType = ZinTweenBase::SpaceType::Local;
    tw->Play();
}
