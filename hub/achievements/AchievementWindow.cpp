/*
 * Lists the next open step of each task type and lets the child collect waiting rewards. DoInit
 * binds the layout and subscribes to award and money notices; DoShow fills the list and starts the
 * entry tweens. A tap only asks TaskManager for the reward; the list is rebuilt when the award
 * notice reaches OnTaskAward. Hiding runs OnCloseEvent and destroys the window, and DoDestroy
 * drops the subscriptions.
 */
#include "hub/achievements/AchievementWindow.h"

#include <algorithm>
#include <map>

#include "core/audio/SoundManager.h"
#include "core/economy/MoneyManager.h"
#include "core/events/EventDispatcher.h"
#include "core/tasks/TaskManager.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "hub/achievements/AchievementListItem.h"
#include "hub/windows/ChildBinder.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListViewPlus.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AchievementWindow, AutoUnLoadOnDestroyWindow>();
constexpr float kEntrySeconds = 1.0f;
}  // namespace

std::vector<std::shared_ptr<Task>> AchievementWindow::ListedTasks() {
    TaskManager& tasks = TaskManager::inst();
    // Per type, the open step with the smallest target; the first one met wins a tie.
    std::map<int, std::shared_ptr<Task>> next;
    std::vector<int> typeOrder;
    for (const auto& [id, task] : tasks.tasks) {
        // With targets 10, 50 and 100 in one type and the reward for 10 taken, the step for 50 is
        // listed.
        if (!task || task->value2 != 1 || tasks.IsGetAward(task.get())) continue;
        auto it = next.find(task->type);
        if (it == next.end()) {
            next.emplace(task->type, task);
            typeOrder.push_back(task->type);
        } else if (task->value < it->second->value) {
            it->second = task;
        }
    }
    std::vector<std::shared_ptr<Task>> list;
    for (int type : typeOrder) list.push_back(next[type]);
    std::stable_sort(list.begin(), list.end(), [&tasks](const auto& a, const auto& b) {
        const bool da = tasks.CanGetAward(a.get());
        const bool db = tasks.CanGetAward(b.get());
        // A waiting reward outranks the id: ids 2, 4 and 9 with rewards waiting on 4 and 9 come
        // out as 4, 9, 2.
        return da != db ? da : a->id < b->id;
    });
    return list;
}

void AchievementWindow::DoInit() {
    listGo = ChildBinder::Get<engine::GameObject>(this, "bg");
    bg = ChildBinder::Get<engine::GameObject>(this, "bg/bg");
    listTask = ChildBinder::Get<ZinListViewPlus>(this, "bg (1)/listTask");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btns/btnClose");
    btnSet = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnSet");
    txtMoney = ChildBinder::Get<engine::Text>(this, "topMenu/top/money/diamond/txtMoney");
    txtHint = ChildBinder::Get<engine::Text>(this, "topMenu/top/money/hint/txtHint");
    btnAddHint = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/money/hint/btnAddHint");
    btnAddMoney = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/money/diamond/btnAddMoney");

    EventDispatcher::inst().AddEvent(TaskManager::NotifyTaskGetAward, this, &AchievementWindow::OnTaskAward);
    // The notice's arguments are ignored, since FreshMoney reads the balance again. The lambda
    // holds this, so the owner passed here must be removed in DoDestroy.
    MoneyManager::inst().OnMoneyChange.Add(this, [this](int, int) { FreshMoney(); });
    SetOnClick(btnClose.Get(), [this] { Close(); });
    // Each item draws its own task when the list hands it one.
    if (ZinListViewPlus* list = listTask.Get()) {
        list->OnItemClick = [this](ZinListItem* item) { ClickItem(item); };
    }
}

void AchievementWindow::ShowByCloseEvent(std::function<void()> onClose) {
    OnCloseEvent = std::move(onClose);
    Show();
}

void AchievementWindow::DoShow() {
    // The list is filled first, because the routine below takes its rows from view->items.
    FreshList();
    FreshMoney();
    StopAllRoutines();
    engine::Ref<ZinListViewPlus> list = listTask;
    StartRoutine([list]() -> engine::Routine {
        if (ZinListViewPlus* view = list.Get()) {
            // Only the first page is animated: with 6 per page and 4 rows, 4 tweens play.
            const int shown = std::min(view->maxCountPerPage, static_cast<int>(view->items.size()));
            for (int i = 0; i < shown; ++i)
                if (auto* step = dynamic_cast<AchievementListItem*>(view->items[i].Get())) step->PlayTween();
        }
        co_await engine::WaitSeconds{kEntrySeconds};
    });
}

void AchievementWindow::DoHide() {
    // The callback runs while the window still exists; destruction is asked for afterwards.
    if (OnCloseEvent) OnCloseEvent();
    engine::Destroy(gameObject());
}

void AchievementWindow::DoDestroy() {
    EventDispatcher::inst().RemoveEvent(TaskManager::NotifyTaskGetAward, this, &AchievementWindow::OnTaskAward);
    MoneyManager::inst().OnMoneyChange.RemoveOwner(this);
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

void AchievementWindow::Close() {
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void AchievementWindow::FreshList() {
    if (ZinListViewPlus* list = listTask.Get()) list->SetData(ListedTasks(), true);
}

void AchievementWindow::FreshMoney() {
    SetText(txtMoney.Get(), MoneyManager::inst().GetMoney(MoneyManager::Money1));
}

void AchievementWindow::OnTaskAward(const std::any&) {
    OtherGameWrap::SendEvent(std::string(GetRewardEvent));
    // A fresh query lets the type's next step take the place of the one just collected.
    FreshList();
}

void AchievementWindow::ClickItem(ZinListItem* item) {
    auto* step = dynamic_cast<AchievementListItem*>(item);
    if (!step || !step->task) return;
    TaskManager& tasks = TaskManager::inst();
    // The state may have changed since the row was drawn, so it is checked again at the tap,
    // before the sound plays.
    if (!tasks.CanGetAward(step->task.get())) return;
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe("se/getDiamond");
    tasks.GetTaskAward(step->task);
}
