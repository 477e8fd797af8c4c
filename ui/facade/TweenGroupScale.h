#pragma once
// An object group that scales each object from `start` to `end` over twTime ms with a BackOut ease after
// delayOne ms; the group ends as the last object's tween starts.

#include "engine/base/Vector3.h"
#include "ui/facade/TweenGroupBase.h"

class TweenGroupScale : public TweenGroupBase {
    ENGINE_COMPONENT(TweenGroupScale)

public:
    engine::Vector3 start;
    engine::Vector3 end;

protected:
    void excuteTween(engine::GameObject* obj, bool isEnd, int ind) override;
    void excuteStart(engine::GameObject* obj) override;
};
