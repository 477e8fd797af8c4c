#pragma once
// The bus of the UI and game flow: language change, badges, result and exit dialogs, unlocks, seen marks.

#include "core/events/EventBus.h"
#include "core/entry/SingerObject.h"

class EventBroader : public EventBus, public SingerObject<EventBroader> {
public:
    void BroadEvent(std::string_view key, const std::any& param = {}) { Raise(key, param); }
};
