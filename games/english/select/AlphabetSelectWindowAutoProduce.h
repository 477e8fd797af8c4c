#pragma once
// The binding half of the layout "alphabetselectwindow", shared by the letter, word and number choices:
// beside the choice window's parts, the diamond count (following every currency change) and its add
// button, which opens the shop and shows the banner again when the shop closes.

#include "games/english/select/EnglishChoiceWindow.h"

class AlphabetSelectWindowAutoProduce : public EnglishChoiceWindow {
    ENGINE_COMPONENT(AlphabetSelectWindowAutoProduce)

public:
    static constexpr const char* kShopEntry = "SHOP_GAME_ADD_BTN";

    engine::Ref<engine::Text> txtMoney;
    engine::Ref<ZinClickComponentOG> btnAddMoney;

protected:
    void freshMoney();

    void DoInit() override;
    void DoDestroy() override;

private:
    void OnMoneyChange(int, int) { freshMoney(); }
};
