/*
 * Shows an explosion at a point with sound and fade, then hides it and reports the end. Play
 * reaches End through the fade's handler set in Awake, or directly without a fade.
 */
#include "ui/effects/BoomEffect.h"

#include "core/audio/SoundManager.h"
#include "engine/render/AssetProperty.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectTweens.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BoomEffect>([](auto& type) {
    type.Field("se", &BoomEffect::se);
    type.Field("twAlpha", &BoomEffect::twAlpha);
});
}  // namespace

void BoomEffect::Awake() {
    if (twAlpha) EffectTweens::SetEnd(twAlpha.Get(), this, [this] { End(); });
}

void BoomEffect::Play(engine::Vector3 worldPos) {
    transform()->SetPosition(worldPos);
    gameObject()->SetActive(true);
    if (se) SoundManager::inst()->PlaySe(se);
    ZinTweenAlpha* fade = twAlpha.Get();
    if (!fade) {
        End();
        return;
    }
    // The fade is meant to start when the explosion shows; one that did not is started here.
    if (!fade->isPlaying()) fade->PlayFromStart();
}

void BoomEffect::End() {
    // Hiding comes first, so a listener that plays the explosion again is not hidden afterwards.
    gameObject()->SetActive(false);
    if (OnBoomEnd) OnBoomEnd();
}

// Does not raise OnBoomEnd.
void BoomEffect::Hide() { gameObject()->SetActive(false); }
