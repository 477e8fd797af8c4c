/*
 * Sets each object to the start scale and grows it with ZinTweenScale, whose end handler hands on
 * to the next index; no end timer is used here.
 */
#include "ui/facade/TweenGroupScale.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TweenGroupScale, TweenGroupBase>([](auto& type) {
    type.Field("start", &TweenGroupScale::start);
    type.Field("end", &TweenGroupScale::end);
});
}  // namespace

void TweenGroupScale::excuteStart(engine::GameObject* obj) { obj->transform()->SetLocalScale(start); }

void TweenGroupScale::excuteTween(engine::GameObject* obj, bool isEnd, int ind) {
    // Tested in the callback, since the group may be destroyed before the object's tween ends.
    engine::Ref<TweenGroupScale> self(this);
    ZinTweenScale::Scale(
        obj, end, static_cast<float>(twTime) / 1000.0f,
        [self, ind](ZinTweenBase*) {
            if (self) self->StartAfter(ind);
        },
        static_cast<float>(delayOne) / 1000.0f, ZinTweenBase::EaseType::BackOut);
    if (isEnd) EndGroup();
}
