/*
 * Links the hub to the shop window, the purchase bridge and the goods manager through slots filled
 * while statics initialise. Window calls do nothing when no shop window exists, while the callback
 * slots store the hub's functions in the services.
 */
#include "app/HubShopSlots.h"

#include "hub/slots/HubSlots.h"
#include "services/purchase/PurchaseWrap.h"
#include "services/shop/ShopGoodsMgr.h"
#include "services/shop/ShopWindow.h"

namespace {

const bool kFilled = (HubShopSlots::Fill(), true);

}  // namespace

void HubShopSlots::Fill() {
    // With no shop window, onHide is dropped without being called.
    HubSlots::ShopWindow::ShowAndSetData.Fill([](std::function<void()> onHide, const std::string& entry) {
        if (ShopWindow* shop = ShopWindow::inst()) shop->ShowAndSetData(std::move(onHide), entry);
    });
    HubSlots::ShopWindow::OnShowEvent.Fill(
        [](std::function<void(const std::string&)> fn) { ShopWindow::OnShowEvent = std::move(fn); });
    HubSlots::ShopWindow::freshListData.Fill([](bool freshList) {
        if (ShopWindow* shop = ShopWindow::inst()) shop->freshListData(freshList);
    });
    HubSlots::PurchaseWrap::OnBuySuccess.Fill(
        [](std::function<void(const std::string&)> fn) { PurchaseWrap::inst().OnBuySuccess = std::move(fn); });
    HubSlots::ShopGoodsMgr::Init.Fill([] { ShopGoodsMgr::inst().Init(); });
    HubSlots::ShopGoodsMgr::GetGoods.Fill([](int id) { return ShopGoodsMgr::inst().GetGoods(id); });
    // Replaces the previous handler. The wrapper turns the result enum into an int and ignores the
    // event if fn is empty.
    HubSlots::ShopGoodsMgr::OnBuy.Fill([](std::function<void(int, int)> fn) {
        ShopGoodsMgr::inst().OnBuy = [fn = std::move(fn)](ShopGoodsMgr::BuyResult result, int id) {
            if (fn) fn(static_cast<int>(result), id);
        };
    });
    // Adds a listener instead of replacing one, so filling in the same function twice registers it
    // twice.
    HubSlots::ShopGoodsMgr::OnBuyByMoney.Fill([](std::function<void(int, const std::string&)> fn) {
        ShopGoodsMgr::inst().OnBuyByMoney.Add(std::move(fn));
    });
}
