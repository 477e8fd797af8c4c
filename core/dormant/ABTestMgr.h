#pragma once
// A/B test values: no back end delivers any, so every value is its default and OnGetABTestRemote never fires.

#include <string_view>

#include "core/entry/SingerObject.h"
#include "engine/base/Event.h"

class ABTestMgr : public SingerObject<ABTestMgr> {
public:
    engine::Event<> OnGetABTestRemote;

    void Init() {}
    int GetInt(std::string_view key, int defaultValue) const { return defaultValue; }
};
