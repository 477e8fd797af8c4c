/*
 * Postpones an agent's action through the bound timer and ties it to the agent's lifetime, so the
 * plain this captured by ExcuteLater is never used after the agent is gone.
 */
#include "games/board/common/AiAgent.h"

#include <utility>

#include "engine/base/Log.h"

void AiAgent::ExcuteLater(float seconds) {
    RunLater(seconds, [this] { Excute(); });
}

void AiAgent::RunLater(float seconds, std::function<void()> action) {
    if (!action) return;
    std::weak_ptr<AiAgent> self = weak_from_this();
    if (!later || self.expired()) {
        engine::LogError(later ? "AiAgent: an agent outside a std::shared_ptr cannot wait; acting at once"
                               : "AiAgent: no later bound; acting at once");
        action();
        return;
    }
    later(seconds, [self, action = std::move(action)] {
        // The locked pointer also keeps the agent alive while the action runs.
        if (auto alive = self.lock()) action();
    });
}
