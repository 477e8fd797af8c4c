/*
 * Keeps events in four queues, one per parameter kind, as long as isInited is false. Each
 * SendEvent overload fills its own queue, and checkAndSendWaitting empties them one after another.
 */
#include "core/dormant/AnalyticsMgr.h"

#include "core/entry/ThreadAsynManager.h"
#include "engine/time/Routine.h"

namespace {
// Ends after one frame and touches no state of the manager.
engine::Routine WaitOneFrame() {
    co_await engine::NextFrame{};
}
}  // namespace

void AnalyticsMgr::Init() {
    ThreadAsynManager::inst()->StartRoutine(WaitOneFrame());
}

void AnalyticsMgr::SendEvent(const std::string& ev) {
    if (isInited) return;
    waittingSend.push_back({ev, {}});
}

void AnalyticsMgr::SendEvent(const std::string& ev, const std::string& paramKey, int paramValue) {
    if (isInited) return;
    waittingSendInt.push_back({ev, paramKey, paramValue});
}

// A float argument promotes to double and lands here, while an int picks the overload above.
void AnalyticsMgr::SendEvent(const std::string& ev, const std::string& paramKey, double paramValue) {
    if (isInited) return;
    waittingSendFloat.push_back({ev, paramKey, paramValue});
}

void AnalyticsMgr::SendEvent(const std::string& ev, const std::string& paramKey, const std::string& paramValue) {
    if (isInited) return;
    waittingSendString.push_back({ev, paramKey, paramValue});
}

void AnalyticsMgr::checkAndSendWaitting() {
    if (!isInited) return;
    // The queue is moved to a local first, so the loop never walks a vector that SendEvent could
    // append to. Order holds within a kind, not between kinds: plain events come first, then int,
    // double and text ones.
    auto plain = std::move(waittingSend);
    waittingSend.clear();
    for (const auto& e : plain) SendEvent(e.ev);
    auto ints = std::move(waittingSendInt);
    waittingSendInt.clear();
    for (const auto& e : ints) SendEvent(e.ev, e.key, e.val);
    auto floats = std::move(waittingSendFloat);
    waittingSendFloat.clear();
    for (const auto& e : floats) SendEvent(e.ev, e.key, e.val);
    auto texts = std::move(waittingSendString);
    waittingSendString.clear();
    for (const auto& e : texts) SendEvent(e.ev, e.key, e.val);
}
