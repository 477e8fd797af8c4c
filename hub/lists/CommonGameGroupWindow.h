#pragma once
// The games of one group ("commongamegroupwindow"; every group but the English one): a row per listed game
// with its icon, lock, price and new mark. A click hands the game's row to OnClickItem and refreshes the
// rows; a game unlocked while it shows refreshes them too, without the entry tween. A short list stands
// centred, a long one starts at its top. Hidden, the window destroys its object.

#include <functional>
#include <memory>

#include "core/table/OtherGame.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/lists/CommonListWindowBase.h"

class CommonGameGroupWindow : public CommonListWindowBase {
    ENGINE_COMPONENT(CommonGameGroupWindow)

public:
    static CommonGameGroupWindow* inst() { return Window::Inst<CommonGameGroupWindow>(); }

    // With the clicked game's row (null when the row is not a game).
    std::function<void(const std::shared_ptr<OtherGame>&)> OnClickItem;
    OtherGameMgr::GameList datas;

    void SetDataAndShow(const OtherGameMgr::GameList& _datas,
                        std::function<void(const std::shared_ptr<OtherGame>&)> _OnClickItem);
    // The rows of titleKeys (a null list does nothing), anchored by the pivot rule first.
    void RefreshList(const OtherGameMgr::GameList* titleKeys, bool playTween);

protected:
    std::string_view shopEntry() const override { return "SHOP_GAME_GROUP"; }
    std::string_view unlockEvent() const override { return OtherGameMgr::UNLOCKGame; }
    void OnClickListItem(ZinListItem* item) override;
    void OnUnlock() override { RefreshList(&datas, false); }
    void DoHide() override;

private:
    // Top when the rows need more height than the list has, else centred.
    void SetContentPivot(int rows);
};
