/*
 * Moves the slider and the flying star for the bars built on it. Awake ties the number tween to
 * the slider and remembers the flying star; after that SetSliderValue sets a state at once, while
 * Fly and TweenSliderTo animate towards one, with Fly's callback as the place to start the slider.
 * A missing tween does not break this chain, because the end callback then runs at once.
 */
#include "hub/progress/OtherGameStarProgressBase.h"

#include "core/audio/SoundManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/gui/Slider.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/tween/ZinTweenNumber.h"
#include "ui/tween/ZinTweenPos.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<OtherGameStarProgressBase>([](engine::TypeBuilder<OtherGameStarProgressBase>& type) {
        type.Field("starSlider", &OtherGameStarProgressBase::starSlider);
        type.Field("sliderTW", &OtherGameStarProgressBase::sliderTW);
        type.Field("starTw", &OtherGameStarProgressBase::starTw);
        type.Field("top", &OtherGameStarProgressBase::top);
        type.Field("rightSoundPath", &OtherGameStarProgressBase::rightSoundPath);
    });
}  // namespace

void OtherGameStarProgressBase::Awake() {
    if (ZinTweenNumber* tw = sliderTW.Get()) {
        // The tween's callback holds its own copy of the reference, so a slider assigned to
        // starSlider later would not be driven by it.
        engine::Ref<engine::Slider> slider = starSlider;
        tw->DisplayLogic = [slider](ZinTweenNumber*, float number) {
            if (engine::Slider* s = slider.Get()) s->SetValue(number);
        };
    }
    if (ZinTweenPos* tw = starTw.Get()) starTwTf = tw->transform();
}

void OtherGameStarProgressBase::ShowTop(bool flag) {
    UtilsGameObject::SetActive(top.Get(), flag);
}

void OtherGameStarProgressBase::StopAllTw() {
    if (ZinTweenPos* tw = starTw.Get()) tw->Stop(false);
    if (ZinTweenNumber* tw = sliderTW.Get()) tw->Stop(false);
}

void OtherGameStarProgressBase::SetSliderValue(float val) {
    curValue = val;
    // TweenSliderTo starts from the tween's own number, so that has to follow: after a jump to
    // 0.5, a step to 0.75 runs from 0.5 and not from an older value.
    if (ZinTweenNumber* tw = sliderTW.Get()) tw->curNumber = val;
    if (engine::Slider* s = starSlider.Get()) s->SetValue(val);
    HideFlyingStar();
    ShowTop(false);
}

void OtherGameStarProgressBase::TweenSliderTo(float val) {
    ZinTweenNumber* tw = sliderTW.Get();
    engine::Ref<OtherGameStarProgressBase> self(this);
    // Used with and without a tween, so that `top` is hidden and OnTweenEnd runs either way.
    auto atEnd = [self](ZinTweenBase*) {
        OtherGameStarProgressBase* bar = self.Get();
        if (!bar) return;
        bar->ShowTop(false);
        if (bar->OnTweenEnd) bar->OnTweenEnd();
    };
    if (!tw) {
        if (engine::Slider* s = starSlider.Get()) s->SetValue(val);
        atEnd(nullptr);
        return;
    }
    tw->To(tw->curNumber, val, tw->duration, atEnd, 0.0f);
}

void OtherGameStarProgressBase::Fly(engine::Vector3 fromWorld, engine::Vector3 toWorld,
                                    std::function<void()> onArrive) {
    ZinTweenPos* tw = starTw.Get();
    engine::Transform* star = starTwTf.Get();
    if (!tw || !star) {
        // Here onArrive runs before Fly returns, so a caller must have finished its own
        // preparation before calling.
        if (onArrive) onArrive();
        return;
    }
    star->gameObject()->SetActive(true);
    // Placed in world space first, so that localPosition() below yields the same start point in
    // the parent's space, where the tween runs.
    star->SetPosition(fromWorld);
    engine::Transform* parent = star->parent();
    // A star without a parent has equal local and world positions, so its target needs no
    // conversion.
    const engine::Vector3 to = parent ? parent->InverseTransformPoint(toWorld) : toWorld;
    tw->spaceType = ZinTweenBase::SpaceType::Local;
    tw->To(
        star->localPosition(), to, tw->duration,
        [onArrive = std::move(onArrive)](ZinTweenBase*) {
            if (onArrive) onArrive();
        },
        kFlyDelay);
}

void OtherGameStarProgressBase::HideFlyingStar() {
    if (engine::Transform* star = starTwTf.Get()) star->gameObject()->SetActive(false);
}

engine::Vector3 OtherGameStarProgressBase::FlyingStarOrigin() {
    engine::Transform* star = starTwTf.Get();
    if (!star) return {};
    // The star itself is moved to its origin to read that point in world space.
    star->SetLocalPosition({0, 0, 0});
    return star->position();
}

void OtherGameStarProgressBase::PlaySound(const std::string& path) {
    // An empty path means no sound.
    if (path.empty()) return;
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(path);
}
