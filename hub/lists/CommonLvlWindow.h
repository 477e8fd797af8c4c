#pragma once
// The difficulties or levels of one game ("commonlvlwindow"): rows of CommonLvlData (lock, video or price)
// or plain texts. A click hands the row's item to OnClickItem. A level unlocked while it shows rebuilds the
// rows through OnUnlockUpdateDatas when the opener gave one; a list without it (the sudoku texts) stays as
// it is. The window stays alive when hidden and is reused with new rows.

#include <any>
#include <functional>
#include <vector>

#include "hub/catalogue/OtherGameMgr.h"
#include "hub/lists/CommonListWindowBase.h"

class CommonLvlWindow : public CommonListWindowBase {
    ENGINE_COMPONENT(CommonLvlWindow)

public:
    using Rows = std::vector<std::any>;

    static CommonLvlWindow* inst() { return Window::Inst<CommonLvlWindow>(); }

    std::function<void(ZinListItem*)> OnClickItem;
    // Builds the rows again after an unlock; may be empty.
    std::function<Rows()> OnUnlockUpdateDatas;
    Rows datas;

    void SetDataAndShow(Rows _datas, std::function<void(ZinListItem*)> _OnClickItem,
                        std::function<Rows()> _OnUnlockUpdateDatas);

protected:
    std::string_view shopEntry() const override { return "SHOP_GAME_LVL"; }
    std::string_view unlockEvent() const override { return OtherGameMgr::UNLOCKLvl; }
    void OnClickListItem(ZinListItem* item) override;
    void OnUnlock() override;
};
