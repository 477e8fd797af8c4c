#pragma once
// The bus of the economy, the tasks and the house adverts. Shares nothing with EventBroader: a key raised
// here never reaches a listener of the same text there.

#include "core/events/EventBus.h"
#include "core/entry/SingerObject.h"

class EventDispatcher : public EventBus, public SingerObject<EventDispatcher> {
public:
    void DispatchEvent(std::string_view key, const std::any& param = {}) { Raise(key, param); }
};
