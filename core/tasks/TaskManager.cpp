/*
 * Matches reported results against the task table and moves tasks from open to completed to reward
 * taken. Init loads the rows and the saved progress, then subscribes to reports; a report runs
 * through CheckTaskCanComplete to CompleteTask, and GetTaskAward pays out at once in automatic
 * mode or when called later. Status changes are stored in memory before their event goes out, so
 * listeners can query the manager for the new state.
 */
#include "core/tasks/TaskManager.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "core/events/EventKey.h"
#include "core/economy/ItemManager.h"
#include "core/language/LanguageManager.h"
#include "core/economy/MoneyManager.h"
#include "core/data/UtilsTableData.h"

namespace {
// Reward ids from 20001 to 30000 mean currency, and the offset from the first one is the
// MoneyType: 20001 gives 0, 20003 gives 2. Other ids go to ItemManager.
constexpr int kFirstMoneyId = 20001;
constexpr int kLastMoneyId = 30000;
}  // namespace

void TaskManager::Init(bool autoGetAward, std::vector<int> filter) {
    AutoGetAward = autoGetAward;
    filterTask = std::move(filter);
    ReloadFromTable();
    EventDispatcher::inst().AddEvent(EventKey::CheckTaskCanComplete, this, &TaskManager::CheckTaskCanComplete);
}

void TaskManager::ReloadFromTable() {
    tasks.clear();
    taskTypes.clear();
    auto& taskRows = TaskList::inst().list;
    if (!filterTask.empty()) {
        std::erase_if(taskRows, [&](const std::shared_ptr<Task>& row) {
            return row && std::find(filterTask.begin(), filterTask.end(), row->type) != filterTask.end();
        });
    }
    for (const auto& row : taskRows)
        if (row) tasks[row->id] = row;
    for (const auto& row : TaskClassifyList::inst().list)
        if (row) taskTypes[row->id] = row;
    // Saved progress is not narrowed to the loaded tasks, so entries of filtered types stay in the
    // map and a later Save writes them back.
    taskStatus = UtilsTableData::GetIntIntDatasFromCache(CacheStatusName);
    taskTypeValue = UtilsTableData::GetIntIntDatasFromCache(CacheMaxValueName);
}

std::shared_ptr<Task> TaskManager::GetTask(int id) const {
    return tasks.get(id, nullptr);
}

std::shared_ptr<TaskClassify> TaskManager::GetTaskClassify(int type) const {
    return taskTypes.get(type, nullptr);
}

int TaskManager::GetTypeValue(int type) const {
    return taskTypeValue.get(type, 0);
}

std::vector<std::shared_ptr<Task>> TaskManager::GetTypeAllTask(int type) const {
    // The separate list of shared pointers keeps the loop in CheckTaskCanComplete valid even if a
    // completion listener rebuilds tasks.
    std::vector<std::shared_ptr<Task>> out;
    for (const auto& [id, task] : tasks)
        if (task->type == type) out.push_back(task);
    return out;
}

int TaskManager::StatusOf(const Task* task) const {
    return task ? taskStatus.get(task->id, 0) : 0;
}

bool TaskManager::IsCompleted(const Task* task) const {
    return StatusOf(task) > 0;
}

bool TaskManager::CanGetAward(const Task* task) const {
    return task && StatusOf(task) == 1;
}

bool TaskManager::IsGetAward(const Task* task) const {
    // With automatic rewards, completion already counts as taken, even during the completion
    // event, when the status is still 1.
    return AutoGetAward ? IsCompleted(task) : StatusOf(task) > 1;
}

bool TaskManager::HasCanGetAwardTask() const {
    for (const auto& [id, task] : tasks)
        if (CanGetAward(task.get())) return true;
    return false;
}

void TaskManager::NotifyCheckCanComplete(int type, int val) {
    CheckTaskCanComplete(std::vector<int>{type, val});
}

void TaskManager::CheckTaskCanComplete(const std::any& obj) {
    // The pointer form of any_cast yields null for a payload of another type instead of throwing.
    const auto* values = std::any_cast<std::vector<int>>(&obj);
    if (!values || values->size() < 2) return;
    int type = (*values)[0];
    int value = (*values)[1];
    // The reported value decides, not the stored record.
    for (const auto& task : GetTypeAllTask(type))
        if (value >= task->value && !IsCompleted(task.get())) CompleteTask(task);
    RecordType(type, value);
    Save();
}

void TaskManager::RecordType(int type, int value) {
    if (value > taskTypeValue.get(type, 0)) taskTypeValue[type] = value;
}

void TaskManager::CompleteTask(const std::shared_ptr<Task>& t) {
    if (!t) return;
    taskStatus[t->id] = 1;
    EventDispatcher::inst().DispatchEvent(EventKey::NotifyTaskComplete, t);
    if (AutoGetAward) GetTaskAward(t);
}

void TaskManager::GetTaskAward(const std::shared_ptr<Task>& t) {
    if (!t || StatusOf(t.get()) != 1) return;
    // Marked as taken before paying, so a nested call for the same task stops at the check above
    // and cannot pay twice.
    taskStatus[t->id] = 2;
    if (t->rewardId >= kFirstMoneyId && t->rewardId <= kLastMoneyId) {
        auto& money = MoneyManager::inst();
        money.AddMoney(t->rewardCount, static_cast<MoneyManager::MoneyType>(t->rewardId - kFirstMoneyId));
        money.Save();
    } else {
        ItemManager::inst().AddItem(t->rewardId, t->rewardCount);
    }
    EventDispatcher::inst().DispatchEvent(NotifyTaskGetAward, t);
    Save();
}

bool TaskManager::Save() {
    // Both saves run before their results are combined; joining the calls directly with && would
    // skip the records whenever saving the status failed.
    bool statusSaved = UtilsTableData::SaveDatas(CacheStatusName, taskStatus);
    bool recordsSaved = UtilsTableData::SaveDatas(CacheMaxValueName, taskTypeValue);
    return statusSaved && recordsSaved;
}

std::string TaskManager::GetDesc(const Task* task) const {
    if (!task) return {};
    auto type = GetTaskClassify(task->type);
    if (!type) return {};
    std::string text = LanguageManager::inst().GetTxt(type->desc);
    auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(task->value));
    return text;
}
