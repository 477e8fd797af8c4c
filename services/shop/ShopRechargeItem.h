#pragma once
// One diamond pack of the shop (datum: std::shared_ptr<Recharge>): picture, "$" + price and its text.

#include <memory>

#include "core/table/Recharge.h"
#include "ui/lists/ListItem.h"

class ShopRechargeItem : public ListItem {
    ENGINE_COMPONENT(ShopRechargeItem)

public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Text> txtDes;
    std::shared_ptr<Recharge> recharge;

    void OnDisplay(const std::any& datum) override;
    // "$" + the price as the number's plain text ("$0.99", "$10").
    static std::string PriceText(float price);
};
