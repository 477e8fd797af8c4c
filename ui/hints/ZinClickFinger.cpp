/*
 * Keeps one tapping hand and plays a tap on it as tweens. Show places the hand, runs two scale
 * tweens in sequence and a fade beside them, and the second scale's end switches the hand off.
 */
#include "ui/hints/ZinClickFinger.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/hints/GuideHand.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinClickFinger>();
}  // namespace

ZinClickFinger* ZinClickFinger::inst() {
    static engine::Ref<ZinClickFinger> instance;
    // The reference yields null once the hand is destroyed, which leads to a new one being made
    // below.
    if (ZinClickFinger* live = instance.Get()) return live;
    engine::GameObject* hand = GuideHand::Make(kClassName);
    if (!hand) return nullptr;
    ZinClickFinger* finger = hand->AddComponent<ZinClickFinger>();
    instance = finger;
    return finger;
}

void ZinClickFinger::Show(engine::GameObject* target) { Show(GuideHand::WorldPosition(target)); }

void ZinClickFinger::Show(engine::Vector3 worldPos) {
    engine::GameObject* go = gameObject();
    go->SetActive(true);
    transform()->SetPosition(worldPos);
    // The second scale starts from the first one's end handler, so the hand is hidden about 1.3 s
    // after the tap begins; the fade is over at 0.6 s, still within the first scale.
    ZinTweenScale::Scale(go, StartScale, MiddleScale, FirstScaleTime, [go](ZinTweenBase*) {
        ZinTweenScale::Scale(go, MiddleScale, EndScale, SecondScaleTime,
                             [go](ZinTweenBase*) { go->SetActive(false); });
    });
    ZinTweenAlpha::To(go, StartAlpha, EndAlpha, AlphaTime);
}

void ZinClickFinger::Hide() { gameObject()->SetActive(false); }
