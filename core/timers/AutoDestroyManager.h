#pragma once
// Destroys registered scene objects after their own number of seconds, counted in fixed steps; the count
// holds while the optional game is stopped.

#include <vector>

#include "core/entry/SingerMonoObject.h"
#include "core/timers/ZinGame.h"

class AutoDestroyManager : public SingerMonoObject<AutoDestroyManager> {
    ENGINE_COMPONENT(AutoDestroyManager)

public:
    engine::Ref<ZinGame> gameEngine;

    // An object already registered gets the new time; none and destroyed objects are ignored.
    void Add(float second, engine::GameObject* go);
    void Add(float second, engine::Component* com);

    std::size_t count() const { return goDic_.size(); }

    void FixedUpdate() override;

private:
    bool isStop() const;

    std::vector<engine::Ref<engine::GameObject>> goDic_;
    std::vector<float> secDic_;
    std::vector<int> waitToAutoDestroy_;
};
