/*
 * Keeps the award badge in step with TaskManager by recomputing it on completion and reward
 * events, ignoring their payload. Init sets up TaskManager first because the closing badge check
 * reads its tasks and statuses.
 */
#include "core/tasks/TaskHelper.h"

#include "core/events/EventDispatcher.h"
#include "core/events/EventKey.h"
#include "core/tasks/RedPointManager.h"
#include "core/tasks/TaskManager.h"

void TaskHelper::Init(std::vector<int> filterTasks) {
    TaskManager::inst().Init(false, std::move(filterTasks));
    auto& bus = EventDispatcher::inst();
    bus.AddEvent(TaskManager::NotifyTaskGetAward, &TaskHelper::OnTaskChanged);
    bus.AddEvent(EventKey::NotifyTaskComplete, &TaskHelper::OnTaskChanged);
    checkRedPoint();
}

void TaskHelper::checkRedPoint() {
    RedPointManager::inst().SetRedPoint(kAwardBadge, TaskManager::inst().HasCanGetAwardTask(), false);
}

void TaskHelper::OnTaskChanged(const std::any&) {
    checkRedPoint();
}
