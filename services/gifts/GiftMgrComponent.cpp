/*
 * Turns frame updates into the gifts' tick and retries the network clock on resume.
 */
#include "services/gifts/GiftMgrComponent.h"

#include "core/web/NetTimeMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "core/utils/UtilsTime.h"
#include "services/gifts/GiftMgr.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GiftMgrComponent>();
}  // namespace

void GiftMgrComponent::Update() {
    const std::int64_t now = UtilsTime::GetMonotonicMilSecond();
    if (curTime < 0) curTime = now;
    if (now - curTime < freshTime * 1000) return;
    // Counts on from now, so a frame that comes 2500 ms late gives one tick, not two.
    curTime = now;
    GiftMgr::inst().OnOneSecondEvent.Invoke();
}

void GiftMgrComponent::OnApplicationPause(bool paused) {
    if (paused) return;
    if (NetTimeMgr* clock = NetTimeMgr::inst(); clock && !clock->IsGetedNetTime()) clock->GetNetTime();
}
