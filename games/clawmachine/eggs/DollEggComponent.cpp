/*
 * Switches an egg between a loose physics body and a caught one that a tween carries. MoveTo makes
 * the body static and starts the glide after a short wait; ResetStatus cancels both the wait and
 * the glide and makes the body dynamic again.
 */
#include "games/clawmachine/eggs/DollEggComponent.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/gui/Image.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/tween/ZinTweenPos.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollEggComponent>([](engine::TypeBuilder<DollEggComponent>& type) {
    type.Field("id", &DollEggComponent::id);
    type.Field("icon", &DollEggComponent::icon);
    type.Field("r2d", &DollEggComponent::r2d);
    type.Field("collider", &DollEggComponent::collider);
});
}  // namespace

void DollEggComponent::MoveTo(engine::Transform* checkPoint) {
    StopAllRoutines();
    // Static first, so that gravity and other eggs do not pull against the tween. This happens
    // even without a grab point, and the egg then just stays where it is.
    if (engine::Rigidbody2D* body = r2d.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
    if (!checkPoint) return;
    if (!twPos) twPos = UtilsGameObject::MayComponent<ZinTweenPos>(gameObject());
    ZinTweenPos* glide = twPos.Get();
    if (!glide) return;
    glide->Stop();
    glide->spaceType = ZinTweenBase::SpaceType::World;
    glide->from = transform()->position();
    // The target is read once, so a grab point that moves later is not followed. The egg arrives
    // about 0.1 + 0.15 = 0.25 seconds after the call.
    glide->to = checkPoint->position();
    glide->duration = kGlideSeconds;
    glide->delay = 0.0f;
    glide->playType = ZinTweenBase::PlayType::Onece;
    glide->OnEnd.Clear();
    engine::Ref<ZinTweenPos> tween = glide;
    StartRoutine([tween]() -> engine::Routine {
        co_await engine::WaitSeconds{kGlideDelay};
        if (ZinTweenPos* t = tween.Get()) t->Play();
    });
}

void DollEggComponent::ResetStatus() {
    // Also ends a glide still waiting for its delay, which would otherwise start on an egg already
    // loose or reused.
    StopAllRoutines();
    if (engine::Rigidbody2D* body = r2d.Get()) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    if (ZinTweenPos* glide = twPos.Get()) glide->Stop();
}
