/*
 * Looks up the shop's child nodes by layout path and stores them in the refs that ShopWindow works
 * with. ShopWindow calls this DoInit at the head of its own, so the refs are bound before its
 * handlers and lists are set up. The paths must follow the layout's node names.
 */
#include "services/shop/ShopWindowAutoProduce.h"

#include "engine/scene/ComponentRegistry.h"
#include "hub/morefun/MoneyComponent.h"
#include "hub/windows/ChildBinder.h"
#include "services/shop/ShopVideoGoodsComponent.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ShopWindowAutoProduce, Window>();
// Ends in a slash, as InContent appends the name as it stands: "AD" becomes
// "shopUI/shopList/Viewport/Content/AD".
constexpr const char* kContent = "shopUI/shopList/Viewport/Content/";

std::string InContent(const char* name) {
    return std::string(kContent) + name;
}
}  // namespace

void ShopWindowAutoProduce::DoInit() {
    bg = ChildBinder::Get<engine::GameObject>(this, "bg/bg");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "top/topPar/top/btnCloseR");
    moneys = ChildBinder::Get<engine::Transform>(this, "top/topPar/top/moneys");
    // Sits under moneys, the same parent that BuildCounters gives its copies.
    money = ChildBinder::Get<MoneyComponent>(this, "top/topPar/top/moneys/money");
    smallCpUI = ChildBinder::Get<engine::GameObject>(this, "shopUI");
    AD = ChildBinder::Get<engine::GameObject>(this, InContent("AD"));
    adCom = ChildBinder::Get<ShopVideoGoodsComponent>(this, InContent("AD/adCom"));
    goodsTitle = ChildBinder::Get<engine::GameObject>(this, InContent("goodsTitle"));
    goodsList = ChildBinder::Get<ListView>(this, InContent("goodsList"));
    goodsBefore = ChildBinder::Get<engine::Transform>(this, InContent("goodsBefore"));
    DiamondTitle = ChildBinder::Get<engine::GameObject>(this, InContent("DiamondTitle"));
    rechargeList = ChildBinder::Get<ListView>(this, InContent("Diamonds"));
    btnReset = ChildBinder::Get<ZinClickComponentOG>(this, "shopUI/btnReset");
}
