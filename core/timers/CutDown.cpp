#include "core/timers/CutDown.h"

#include "core/timers/TimerStep.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CutDown, GameElement>([](auto& type) {
    type.Field("second", &CutDown::second);
    type.Field("curSecond", &CutDown::curSecond);
    type.Field("isLoop", &CutDown::isLoop);
});
}  // namespace

void CutDown::StartCutDown(float seconds, bool loop) {
    second = seconds;
    curSecond = seconds;
    isLoop = loop;
    isStop_ = false;
}

void CutDown::DoFixedUpdate() {
    if (isStop_) return;
    if (curSecond <= 0) {
        isStop_ = true;
        return;
    }
    DoTimeChange();
    curSecond -= TimerStep::Length();
    if (curSecond > TimerStep::kEpsilon) return;
    if (isLoop) {
        curSecond = second;
    } else {
        // The float sum can stop a hair above 0; a later Continue must not count it down to a second end.
        curSecond = 0;
        isStop_ = true;
    }
    OnTimeEnd(this);
}
