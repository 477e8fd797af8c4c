#pragma once
// What both tween-group families share: the facade's timer service, the start of a play (top shown, the
// timers keyed by the group and by its end key cleared) and the end of a group (onTweensEnd, top hidden).

#include <any>
#include <functional>
#include <string_view>

#include "engine/scene/GameObject.h"

class LayaTimer;

class TweenGroupTimers {
public:
    using OnEnd = std::function<void(const std::any&)>;

    // Null before Laya::Init (logged once per group, through `warned`).
    static LayaTimer* Timer(std::string_view group, bool& warned);
    static void Begin(LayaTimer* timer, engine::GameObject* top, const void* group, const void* endKey);
    static void End(const OnEnd& onTweensEnd, const std::any& data, engine::GameObject* top);
};
