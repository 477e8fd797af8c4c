/*
 * Holds the refs to the shop's layout nodes, which its DoInit fills and the derived ShopWindow
 * reads.
 */
#pragma once
// The binding half of the shop ("shopwindow"): its children by path.

#include "ui/window/Window.h"

// Forward declarations are enough here, since the refs only name these types; the sources that use
// them include the headers.
class ListView;
class MoneyComponent;
class ShopVideoGoodsComponent;
class ZinClickComponentOG;

class ShopWindowAutoProduce : public Window {
    ENGINE_COMPONENT(ShopWindowAutoProduce)

public:
    engine::Ref<engine::GameObject> bg;
    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<engine::Transform> moneys;
    engine::Ref<MoneyComponent> money;
    engine::Ref<engine::GameObject> smallCpUI;
    engine::Ref<engine::GameObject> AD;
    engine::Ref<ShopVideoGoodsComponent> adCom;
    engine::Ref<engine::GameObject> goodsTitle;
    engine::Ref<ListView> goodsList;
    // A marker: the goods blocks are placed ahead of it, under its parent.
    engine::Ref<engine::Transform> goodsBefore;
    engine::Ref<engine::GameObject> DiamondTitle;
    engine::Ref<ListView> rechargeList;
    engine::Ref<ZinClickComponentOG> btnReset;

protected:
    void DoInit() override;
};
