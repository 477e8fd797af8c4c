#pragma once
// The common part of the hub's two list windows (the games of a group, the levels of a game): the close
// button, the list, the diamond and hint counters with their add buttons (the shop, with the window's own
// entry), titles that follow the language, and the diamond count that follows every currency change.
// While the window shows it listens to its unlock event; the subclass decides what a click and an unlock do.

#include <any>
#include <string_view>
#include <vector>

#include "ui/window/Window.h"

namespace engine {
class Text;
}
class ZinClickComponentOG;
class ZinListItem;
class ZinListView;

class CommonListWindowBase : public Window {
    ENGINE_COMPONENT(CommonListWindowBase)

public:
    // Seconds within which every row has arrived when a list is filled with its entry tween.
    static constexpr float kEntrySeconds = 0.3f;

    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<ZinListView> list;
    engine::Ref<engine::Text> txtHint;
    engine::Ref<ZinClickComponentOG> btnAddHint;
    engine::Ref<engine::Text> txtMoney;
    engine::Ref<ZinClickComponentOG> btnAddMoney;

    // Hands the rows to the list; with playTween row i of n (from 1) enters over 0.3 x i / n seconds, all
    // at once, otherwise every row stands at its end state. A null list does nothing.
    void RefreshList(const std::vector<std::any>* titleKeys, bool playTween);
    // The diamond count.
    void freshMoney();

protected:
    // The shop entry of the add buttons.
    virtual std::string_view shopEntry() const = 0;
    // The unlock event listened to while showing.
    virtual std::string_view unlockEvent() const = 0;
    virtual void OnClickListItem(ZinListItem* item) = 0;
    virtual void OnUnlock() = 0;

    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void OnLanguageChange(const std::any&);
    void OnUnlockEvent(const std::any&);
    void OnMoneyChange(int type, int change);
};
