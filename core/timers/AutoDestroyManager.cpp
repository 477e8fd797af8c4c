/*
 * Counts down a time per registered object and destroys the object when it runs out. Add fills two
 * parallel vectors, where goDic_[i] and secDic_[i] belong together, and FixedUpdate subtracts the
 * step, collects the expired indexes and rebuilds both vectors without them.
 */
#include "core/timers/AutoDestroyManager.h"

#include "core/timers/TimerStep.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AutoDestroyManager>(
    [](auto& type) { type.Field("gameEngine", &AutoDestroyManager::gameEngine); });
}  // namespace

void AutoDestroyManager::Add(float second, engine::GameObject* go) {
    if (!go || go->destroyed()) return;
    engine::Ref<engine::GameObject> handle(go);
    for (std::size_t i = 0; i < goDic_.size(); ++i) {
        if (goDic_[i].key() == handle.key()) {
            secDic_[i] = second;
            return;
        }
    }
    goDic_.push_back(handle);
    secDic_.push_back(second);
}

void AutoDestroyManager::Add(float second, engine::Component* com) {
    if (com && !com->destroyed()) Add(second, com->gameObject());
}

bool AutoDestroyManager::isStop() const {
    ZinGame* game = gameEngine.Get();
    // Without a game set, or once it is gone, the countdown keeps running.
    return game && game->status == ZinGame::GameStatus::Stop;
}

void AutoDestroyManager::FixedUpdate() {
    if (isStop()) return;
    const float step = TimerStep::Length();
    for (std::size_t i = 0; i < secDic_.size(); ++i) {
        secDic_[i] -= step;
        // The tolerance absorbs float rounding, so a sum ending a hair above zero does not cost an
        // extra step.
        if (secDic_[i] <= TimerStep::kEpsilon) waitToAutoDestroy_.push_back(static_cast<int>(i));
    }
    if (waitToAutoDestroy_.empty()) return;
    std::vector<engine::Ref<engine::GameObject>> keptObjects;
    std::vector<float> keptSeconds;
    std::size_t next = 0;
    for (std::size_t i = 0; i < goDic_.size(); ++i) {
        // The expired indexes were collected in ascending order, so one cursor is enough: with 1
        // and 3 expired out of five entries, 0, 2 and 4 are kept in order.
        if (next < waitToAutoDestroy_.size() && static_cast<std::size_t>(waitToAutoDestroy_[next]) == i) {
            ++next;
            // An object destroyed elsewhere keeps its entry until its time is up; the reference
            // then yields null and only the entry goes.
            if (engine::GameObject* go = goDic_[i].Get()) engine::Destroy(go);
            continue;
        }
        keptObjects.push_back(goDic_[i]);
        keptSeconds.push_back(secDic_[i]);
    }
    goDic_.swap(keptObjects);
    secDic_.swap(keptSeconds);
    waitToAutoDestroy_.clear();
}
