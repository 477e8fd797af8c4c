#pragma once
// The shop ("shopwindow"): goods for a currency grouped by the item they give (a title and a list per item,
// in the order of their first goods), the currency counters, the video goods entry and the diamond packs.
// A goods tap asks to confirm the price; a pack tap goes to the store behind the parental gate. It slides in
// from the left and is kept when hidden.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/table/Recharge.h"
#include "core/table/ShopGoods.h"
#include "services/shop/ShopWindowAutoProduce.h"

class ShopWindow : public ShopWindowAutoProduce {
    ENGINE_COMPONENT(ShopWindow)

public:
    static constexpr const char* GoodsKeyPool = "SHOPWINDOW_GOODS_LIST";
    static constexpr const char* GoodsKeyPoolTitle = "SHOPWINDOW_GOODS_TITLE";
    static constexpr const char* GoodsKeyPoolMoney = "SHOPWINDOW_GOODS_Money";

    static ShopWindow* inst() { return Window::Inst<ShopWindow>(); }

    static inline std::function<void(const std::string&)> OnShowEvent;
    static inline bool HasIAP = true;
    static inline bool HasNoAd = true;

    std::vector<std::shared_ptr<Recharge>> datas;
    std::map<int, std::vector<std::shared_ptr<ShopGoods>>> goods;
    std::map<int, engine::Ref<ListView>> listGoods;
    engine::Ref<engine::Transform> parList;
    std::function<void()> DoHideEvent;
    bool hasDiamonds = false;

    void ShowAndSetData(std::function<void()> onHide, const std::string& entry);
    void freshListData(bool freshList);
    // The close button and the back key.
    void Close();
    // The confirm question of a goods tap.
    void ShowConfirm(const std::shared_ptr<ShopGoods>& row);
    void DoPauseKey() override { Close(); }

protected:
    void ReLoad() override;
    void DoInit() override;
    void DoShow() override;
    void DoDestroy() override;

private:
    void BuildGoodsBlocks();
    void BuildCounters(std::vector<int> currencyIds);
    void BuyPack(int index);
};
