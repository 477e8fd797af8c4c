#pragma once
// An object group that moves each object from `start` to `end` (local positions with isLocal, else world)
// over twTime ms with a BackOut ease after delayOne ms; the group ends twTime ms after the last object starts.

#include "engine/base/Vector3.h"
#include "ui/facade/TweenGroupBase.h"

class TweenGroupPosition : public TweenGroupBase {
    ENGINE_COMPONENT(TweenGroupPosition)

public:
    bool isLocal = true;
    engine::Vector3 start;
    engine::Vector3 end;

protected:
    void excuteTween(engine::GameObject* obj, bool isEnd, int ind) override;
    void excuteStart(engine::GameObject* obj) override;
};
