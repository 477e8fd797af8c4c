#pragma once
// The achievements window ("achievementwindow"): the next step of every task kind with its progress and
// reward; a tap on a step whose reward waits plays "se/getDiamond" and collects it. Listed: tasks shown in
// the window (value2 1) whose reward was not taken, per task type the one with the smallest target (the
// first met on a tie), those with a waiting reward first, then by id. It destroys itself when hidden.

#include <functional>
#include <memory>
#include <vector>

#include "core/table/Task.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class Text;
}
class ZinListItem;
class ZinListViewPlus;

class AchievementWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(AchievementWindow)

public:
    static constexpr std::string_view GetRewardEvent = "GET_REWARD_ACHIEVE_WINDOW";

    static AchievementWindow* inst() { return Window::Inst<AchievementWindow>(); }

    engine::Ref<ZinListViewPlus> listTask;
    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<engine::Text> txtMoney;
    // Bound with no behaviour.
    engine::Ref<engine::GameObject> listGo;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<ZinClickComponentOG> btnSet;
    engine::Ref<engine::Text> txtHint;
    engine::Ref<ZinClickComponentOG> btnAddHint;
    engine::Ref<ZinClickComponentOG> btnAddMoney;
    // Run when the window hides.
    std::function<void()> OnCloseEvent;

    // Stores onClose and opens the window (plain show).
    void ShowByCloseEvent(std::function<void()> onClose);
    // The tasks the list shows, in order.
    static std::vector<std::shared_ptr<Task>> ListedTasks();

    void DoPauseKey() override { Close(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void Close();
    void FreshList();
    void FreshMoney();
    void OnTaskAward(const std::any& payload);
    void ClickItem(ZinListItem* item);
};
