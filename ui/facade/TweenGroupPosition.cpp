/*
 * Places each object at the start position and moves it with ZinTweenPos. A finished move hands on
 * to the next index through StartAfter, while the end of the group comes from a separate timer set
 * when the last object starts.
 */
#include "ui/facade/TweenGroupPosition.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/facade/Laya.h"
#include "ui/tween/ZinTweenPos.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TweenGroupPosition, TweenGroupBase>([](auto& type) {
    type.Field("isLocal", &TweenGroupPosition::isLocal);
    type.Field("start", &TweenGroupPosition::start);
    type.Field("end", &TweenGroupPosition::end);
});
}  // namespace

void TweenGroupPosition::excuteStart(engine::GameObject* obj) {
    if (isLocal) {
        obj->transform()->SetLocalPosition(start);
    } else {
        obj->transform()->SetPosition(start);
    }
}

void TweenGroupPosition::excuteTween(engine::GameObject* obj, bool isEnd, int ind) {
    // The callback tests this reference, as the tween sits on another object and may end after the
    // group component is gone.
    engine::Ref<TweenGroupPosition> self(this);
    ZinTweenPos::To(
        obj, end, static_cast<float>(twTime) / 1000.0f,
        [self, ind](ZinTweenBase*) {
            if (self) self->StartAfter(ind);
        },
        static_cast<float>(delayOne) / 1000.0f,
        isLocal ? ZinTweenBase::SpaceType::Local : ZinTweenBase::SpaceType::World, ZinTweenBase::EaseType::BackOut);
    if (!isEnd) return;
    // EndGroup is inherited, so its member pointer has the base class's type and the object is
    // cast to match.
    if (LayaTimer* timer = Timer()) timer->once(twTime, ot(),
                    LayaTimer::Action{static_cast<TweenGroupBase*>(this), &TweenGroupPosition::EndGroup});
}
