/*
 * Excute starts a wait and Place ends it by handing an empty cell to the controller, which applies
 * the rules. Each wait carries a ticket number.
 */
#include "games/board/sharp/SharpAI.h"

#include <utility>

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"

void SharpAI::Init(HardType h, std::shared_ptr<CubeChessZone> z, std::shared_ptr<SharpChessGameController> c, int g,
                   AiAgent::Later later) {
    hard = h;
    zone = std::move(z);
    ctrl = std::move(c);
    group = g;
    cmgr = std::move(later);
}

void SharpAI::Excute() {
    if (!zone) return;
    // A second Excute raises the ticket from 1 to 2, so the wait holding 1 does nothing when it
    // ends.
    const int ticket = ++ticket_;
    pending_ = true;
    // A weak pointer, so the wait does not keep a dropped player alive.
    std::weak_ptr<SharpAI> self = weak_from_this();
    if (!cmgr || self.expired()) {
        engine::LogError("SharpAI: no wait bound, or not owned through std::shared_ptr; placing at once");
        Place();
        return;
    }
    cmgr(waitTime, [self, ticket] {
        auto ai = self.lock();
        if (ai && ai->pending_ && ai->ticket_ == ticket) ai->Place();
    });
}

void SharpAI::Place() {
    pending_ = false;
    cs.clear();
    for (int x = 0; x < zone->HengCount; ++x)
        for (int y = 0; y < zone->ShuCount; ++y)
            if (zone->GetTypeFromPos(x, y) == 0) cs.push_back({x, y});
    UtilsCollections::getRandomFromArray(cs);
    if (cs.empty()) {
        engine::LogError("Error!!");
        return;
    }
    if (ctrl) ctrl->Do(cs.front().x, cs.front().y, group);
}
