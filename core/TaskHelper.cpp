/*
 * Keeps the award badge in step with the tasks: Init sets up TaskManager first, since
 * checkRedPoint queries it, then checks once and again whenever an award is taken or a task
 * completes.
 */
#include "core/TaskHelper.h"

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/RedPointManager.h"
#include "core/TaskManager.h"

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
