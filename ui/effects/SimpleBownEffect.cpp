/*
 * Prepares a burst once in Awake and replays it by restarting the stored tweens. Awake clones the
 * template, then AddTweens gives the template and each clone three tweens and collects them in
 * effs. PlayEff only moves the component, restarts everything in effs and shows it, so no random
 * value is drawn after creation.
 */
#include "ui/effects/SimpleBownEffect.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "ui/effects/EffectTweens.h"
#include "ui/tween/ZinTweenColor.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SimpleBownEffect>([](auto& type) {
    type.Field("effCount", &SimpleBownEffect::effCount);
    type.Field("radius", &SimpleBownEffect::radius);
    type.Field("eff", &SimpleBownEffect::eff);
    type.Field("range", &SimpleBownEffect::range);
    type.Field("moveDistance", &SimpleBownEffect::moveDistance);
    type.Field("bownTime", &SimpleBownEffect::bownTime);
    type.Field("minScale", &SimpleBownEffect::minScale);
});

engine::Color RandomColor(float alpha) {
    return {engine::Random::value(), engine::Random::value(), engine::Random::value(), alpha};
}
}  // namespace

ZinTweenBase* SimpleBownEffect::AddTweens(engine::GameObject* go, engine::Vector3 start, engine::Vector3 target,
                                 engine::Vector3 scale) {
    auto* pos = go->AddComponent<ZinTweenPos>();
    pos->from = start;
    pos->to = target;
    auto* color = go->AddComponent<ZinTweenColor>();
    // Alpha 6 is drawn as 1: opaque until five sixths of the way, then fading out.
    color->from = RandomColor(6.0f);
    // A second random colour, so the hue drifts during the flight as well as the alpha.
    color->to = RandomColor(0.0f);
    auto* scaler = go->AddComponent<ZinTweenScale>();
    scaler->from = scale;
    scaler->to = minScale;
    // The casts give the three pointers one common type, which the braced list needs for the loop.
    for (ZinTweenBase* tw : {static_cast<ZinTweenBase*>(pos), static_cast<ZinTweenBase*>(color),
                             static_cast<ZinTweenBase*>(scaler)}) {
        tw->duration = bownTime;
        effs.emplace_back(tw);
    }
    return pos;
}

void SimpleBownEffect::Awake() {
    engine::GameObject* source = eff.Get();
    // Without a template effs stays empty and no end handler is set, so a later PlayEff shows the
    // component but OnPlayEnd does not run.
    if (!source) {
        engine::LogWarning("SimpleBownEffect: no eff template under " + transform()->GetPath());
        gameObject()->SetActive(false);
        return;
    }
    std::vector<engine::GameObject*> clones;
    // Cloned before the template gets its tweens; otherwise each clone would carry copies of them
    // besides its own.
    for (int k = 0; k < effCount; ++k) clones.push_back(engine::Instantiate(source, transform()));

    // The template starts between 0 and radius on both axes, while the clones below spread to both
    // sides of the centre.
    auto scatter = [this] { return static_cast<float>(engine::Random::Range(0, radius)); };
    engine::Vector3 start{scatter(), scatter(), 0.0f};
    // Each axis draws its own distance, so with the default range the template always flies up and
    // to the right.
    engine::Vector3 target{engine::Random::Range(moveDistance.x, moveDistance.y),
                           engine::Random::Range(moveDistance.x, moveDistance.y), 0.0f};
    ZinTweenBase* flight = AddTweens(source, start, target, transform()->localScale());
    // Only the template's position tween reports the end; all tweens share bownTime, so it stands
    // for the whole burst.
    EffectTweens::SetEnd(flight, this, [this] {
        if (OnPlayEnd) OnPlayEnd();
    });

    for (engine::GameObject* clone : clones) {
        engine::Transform* tf = clone->transform();
        float s = engine::Random::Range(range.x, range.y);
        tf->SetLocalScale({s, s, s});
        // Set before localRotation is read below, because this angle also decides the direction of
        // flight.
        tf->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 360))});
        auto spread = [this] { return static_cast<float>(engine::Random::Range(-radius, radius)); };
        engine::Vector3 from{spread(), spread(), 0.0f};
        engine::Vector3 up = tf->localRotation() * engine::Vector3{0.0f, 1.0f, 0.0f};
        // The target is a position and not an offset from the start: a clone turned by 180 degrees
        // that draws 150 flies to (0, -150) wherever it began. Its scale tween starts from the
        // random scale set above.
        AddTweens(clone, from, up * engine::Random::Range(moveDistance.x, moveDistance.y), tf->localScale());
    }
    gameObject()->SetActive(false);
}

void SimpleBownEffect::PlayEff(engine::Vector3 worldPos) {
    transform()->SetPosition(worldPos);
    for (const auto& tw : effs)
        if (tw) tw->PlayFromStart();
    gameObject()->SetActive(true);
}

void SimpleBownEffect::Hide() { gameObject()->SetActive(false); }
