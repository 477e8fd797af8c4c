/*
 * Reveals stars one by one through a chain of one-shot delays. Play resets the row and schedules
 * RevealStep, which opens the star at ci and then either schedules itself again or ends with
 * OnAniEnd. pending_ holds the one outstanding delay, so Play and Hide can cancel it.
 */
#include "ui/widgets/GameStarsShowOG.h"

#include "core/audio/SoundManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/AssetProperty.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "ui/tween/UtilsTween.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GameStarsShowOG>([](engine::TypeBuilder<GameStarsShowOG>& type) {
    type.Field("playSe", &GameStarsShowOG::playSe);
    type.Field("stars", &GameStarsShowOG::stars);
});
}  // namespace

void GameStarsShowOG::Play(float v) {
    value = v;
    StopRoutine(pending_);
    pending_ = {};
    ci = 0;
    if (tws.empty()) {
        for (const auto& star : stars) {
            GameStarOG* s = star.Get();
            // An unset star still takes a slot, because RevealStep uses one index for both tws and
            // stars.
            tws.emplace_back(s ? UtilsGameObject::MayComponent<ZinTweenScale>(s->gameObject()) : nullptr);
        }
    }
    ResetStars();
    Schedule(kFirstDelay);
}

void GameStarsShowOG::Hide() {
    StopRoutine(pending_);
    pending_ = {};
    ResetStars();
}

void GameStarsShowOG::ResetStars() {
    // Tweens are stopped before the scale is set, or a running one could overwrite it.
    for (const auto& tw : tws) UtilsTween::DisabledTween(tw.Get());
    for (const auto& star : stars) {
        if (GameStarOG* s = star.Get()) {
            s->Close();
            s->transform()->SetLocalScale(engine::Vector3::one());
        }
    }
}

void GameStarsShowOG::Schedule(float seconds) {
    pending_ = StartRoutine([this, seconds]() -> engine::Routine {
        co_await engine::WaitSeconds{seconds};
        RevealStep();
    });
}

void GameStarsShowOG::RevealStep() {
    // Cleared first, as this delay has run out: a Play called from OnAniEnd then has no handle to
    // the routine it is running in.
    pending_ = {};
    if (playSe) SoundManager::inst()->PlaySe(playSe, false);
    const auto index = static_cast<std::size_t>(ci);
    if (index < tws.size())
        if (ZinTweenScale* tw = tws[index].Get()) tw->PlayFromStart();
    if (index < stars.size())
        if (GameStarOG* s = stars[index].Get()) s->Open();
    ++ci;
    const auto next = static_cast<std::size_t>(ci);
    GameStarOG* nextStar = next < stars.size() ? stars[next].Get() : nullptr;
    // ci already points at the next star here. With rates 0.3, 0.6 and 1 and a value of 0.6, stars
    // open at 0.5 s and 1.5 s, and OnAniEnd runs straight after the second. An unset next star
    // also ends the reveal.
    if (nextStar && nextStar->openValueRate <= value) {
        Schedule(kStepDelay);
    } else if (OnAniEnd) {
        OnAniEnd();
    }
}
