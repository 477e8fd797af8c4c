/*
 * Runs a bomb along two paths that meet in Explode: Move flies it and ends in Arrive, SelfBoom
 * plays the scale and colour tweens and ends in SelfBombEnd. Awake ties the tween ends and the
 * explosion's end to these steps, so it has to run before either path starts.
 */
#include "ui/effects/BombComponent.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectTweens.h"
#include "ui/tween/UtilsTween.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BombComponent>([](auto& type) {
    type.Field("twScale", &BombComponent::twScale);
    type.Field("twColor", &BombComponent::twColor);
    type.Field("twPos", &BombComponent::twPos);
    type.Field("twRot", &BombComponent::twRot);
    type.Field("bombEff", &BombComponent::bombEff);
});
}  // namespace

void BombComponent::Awake() {
    // The colour tween alone decides when the self-destruct is over; the scale tween gets no
    // handler here.
    EffectTweens::SetEnd(twColor.Get(), this, [this] { SelfBombEnd(); });
    EffectTweens::SetEnd(twPos.Get(), this, [this] { Arrive(); });
    if (twPos) twPos->spaceType = ZinTweenBase::SpaceType::World;
    if (BoomEffect* boom = bombEff.Get()) {
        // The explosion is an object of its own, so its handler holds a Ref and tests it in case
        // the bomb has gone first.
        engine::Ref<BombComponent> self(this);
        boom->OnBoomEnd = [self] {
            if (self && self->OnBombEnd) self->OnBombEnd();
        };
    }
}

void BombComponent::Show(engine::Vector3 worldPos) {
    UtilsTween::DisabledTween(twScale.Get());
    UtilsTween::DisabledTween(twColor.Get());
    UtilsTween::DisabledTween(twPos.Get());
    UtilsTween::DisabledTween(twRot.Get());
    if (bombEff) bombEff->Hide();
    gameObject()->SetActive(true);
    if (twColor) twColor->ResetToFrom();
    // Move sets only the end of the flight, so the start must be stored here.
    if (twPos) twPos->from = worldPos;
    transform()->SetPosition(worldPos);
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    transform()->SetLocalRotation({});
}

void BombComponent::Move(engine::Vector3 worldPos) {
    if (!twPos) {
        Arrive();
        return;
    }
    twPos->to = worldPos;
    UtilsTween::PlayTween(twPos.Get());
    UtilsTween::PlayTween(twRot.Get());
}

void BombComponent::SelfBoom() {
    UtilsTween::PlayTween(twScale.Get());
    if (!twColor) {
        SelfBombEnd();
        return;
    }
    UtilsTween::PlayTween(twColor.Get());
}

void BombComponent::SelfBombEnd() {
    if (OnSelfBombStart) OnSelfBombStart();
    Explode(transform()->position());
}

void BombComponent::Arrive() {
    if (OnTweenToPos) OnTweenToPos();
    Explode(transform()->position());
}

void BombComponent::Explode(engine::Vector3 worldPos) {
    // The bomb hides before its explosion starts. Without an explosion OnBombEnd is raised right
    // here, which can be inside the caller's own Move or SelfBoom when the tween is missing too.
    gameObject()->SetActive(false);
    if (BoomEffect* boom = bombEff.Get()) {
        boom->Play(worldPos);
    } else if (OnBombEnd) {
        OnBombEnd();
    }
}

void BombComponent::Hide() {
    gameObject()->SetActive(false);
    HideBoomRff();
}

void BombComponent::HideBoomRff() {
    if (bombEff) bombEff->Hide();
}
