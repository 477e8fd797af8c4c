#pragma once
// One goods of the shop's goods lists (datum: std::shared_ptr<ShopGoods>): picture, title, price and the
// price currency's icon; the description only when the layout has one.

#include <memory>

#include "core/table/ShopGoods.h"
#include "ui/lists/ListItem.h"

class ShopGoodsItem : public ListItem {
    ENGINE_COMPONENT(ShopGoodsItem)

public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Image> moneyIcon;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtMoney;
    engine::Ref<engine::Text> txtDes;
    std::shared_ptr<ShopGoods> goods;

    void OnDisplay(const std::any& datum) override;
};
