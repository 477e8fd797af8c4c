/*
 * Turns pointer events into click, down and up callbacks that carry the element's object. A click
 * passes the cooldown first, then plays its sound, then reaches the listeners; lifting and leaving
 * share Release, which undoes the press scale. The cooldown state lives in pct and clicked_, which
 * must change together.
 */
#include "ui/input/ZinClickComponentOG.h"

#include "core/audio/SoundClassify.h"
#include "core/audio/SoundManager.h"
#include "core/utils/UtilsTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/render/AssetProperty.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/tween/ZinTweenScale.h"

using engine::Vector3;

namespace {

const bool kRegistered = engine::RegisterComponent<ZinClickComponentOG>([](auto& type) {
    type.Field("hasClickSe", &ZinClickComponentOG::hasClickSe);
    type.Field("ac", &ZinClickComponentOG::ac);
    type.Field("seType", &ZinClickComponentOG::seType);
    type.Field("cd", &ZinClickComponentOG::cd);
    type.Field("hasDownScale", &ZinClickComponentOG::hasDownScale);
    type.Field("downScale", &ZinClickComponentOG::downScale);
});

}  // namespace

void ZinClickComponentOG::OnPointerClick(engine::PointerEventData&) {
    if (cd > 0) {
        std::int64_t now = UtilsTime::GetMonotonicMilSecond();
        // With cd 200 and a click accepted at 1000, one at 1150 is dropped and one at 1200 passes.
        // Dropped clicks leave pct alone, so rapid tapping does not extend the wait. clicked_
        // keeps the initial pct of 0 from counting as a click while the clock itself is still
        // below cd.
        if (clicked_ && now < pct + cd) return;
        pct = now;
        clicked_ = true;
    }
    if (hasClickSe) {
        if (SoundManager* sound = SoundManager::inst()) {
            if (ac) {
                sound->PlaySe(ac, false);
            } else {
                sound->PlaySe(static_cast<SoundClassify::SeType>(seType), false);
            }
        }
    }
    OnClick.Invoke(gameObject());
}

void ZinClickComponentOG::OnPointerDown(engine::PointerEventData&) {
    if (hasDownScale) {
        // The target is an absolute scale, so a second press does not shrink the element further.
        ZinTweenScale::Scale(gameObject(), Vector3::one() * downScale, kPressSeconds, {}, 0.0f,
                             ZinTweenBase::EaseType::Line);
    }
    OnDown.Invoke(gameObject());
}

void ZinClickComponentOG::OnPointerUp(engine::PointerEventData&) {
    Release();
}

void ZinClickComponentOG::OnPointerExit(engine::PointerEventData&) {
    Release();
}

void ZinClickComponentOG::Release() {
    // Without the press scale the element keeps whatever scale its screen gave it.
    if (hasDownScale) {
        ZinTweenScale::Scale(gameObject(), Vector3::one(), kPressSeconds, {}, 0.0f, ZinTweenBase::EaseType::Line);
    }
    OnUp.Invoke(gameObject());
}

void ZinClickComponentOG::AddText_Editor() {
    // A text already present ends the call, so running it twice adds one label.
    if (GetComponentInChildren<engine::Text>(true)) return;
    engine::GameObject* label = engine::GameObject::Create("Text", transform());
    auto* rt = label->AddComponent<engine::RectTransform>();
    rt->SetLocalPosition({0, 0, 0});
    rt->SetLocalScale(Vector3::one());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With the anchors on opposite corners, a zero size delta makes the label fill its parent.
    rt->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(32);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color::black());
    text->SetText("Button");
}
