/*
 * Turns the goods and recharge rows into a window of tappable lists. DoInit binds the layout's
 * children, hides the templates and has BuildGoodsBlocks take a title and a list per item from the
 * pools; DoShow then hands the rows to those lists. The maps goods and listGoods share the item id
 * as key, and datas holds the packs. A tap brings back only an index, so the order of rows in
 * goods and datas must match what SetData last gave the lists.
 */
#include "services/shop/ShopWindow.h"

#include <algorithm>

#include "core/assets/AssetsManager.h"
#include "core/entry/StartupSteps.h"
#include "core/language/LanguageManager.h"
#include "core/pools/GameObjectPoolManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/morefun/MoneyComponent.h"
#include "services/ads/AdsWrap.h"
#include "services/gate/ParentGate.h"
#include "services/purchase/PurchaseManager.h"
#include "services/purchase/PurchaseWrap.h"
#include "services/shop/ShopGoodsMgr.h"
#include "services/shop/ShopVideoGoodsComponent.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"
#include "ui/message/MessageBoxManager.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ShopWindow, ShopWindowAutoProduce>();
// This app never lists the remove-ads pack.
const bool kNoAdSlot = StartupSteps::Fill("ShopWindow.HasNoAd", [](ProjectEntry&) { ShopWindow::HasNoAd = false; });
}  // namespace

void ShopWindow::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>(WindowManager::LayoutPathOf(kClassName), false);
}

// Each call replaces the hide callback, so one left from an earlier show is dropped. The show
// event fires first, before the new callback is in place.
void ShopWindow::ShowAndSetData(std::function<void()> onHide, const std::string& entry) {
    if (OnShowEvent) OnShowEvent(entry);
    DoHideEvent = std::move(onHide);
    ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

// The base call must come first: it binds the refs that the rest of this method reads.
// BuildGoodsBlocks also needs parList set before it runs.
void ShopWindow::DoInit() {
    ShopWindowAutoProduce::DoInit();
    SetOnClick(btnReset.Get(), [] {
        if (PurchaseManager* bridge = PurchaseManager::inst()) bridge->RestorePurchases();
    });
    if (ListView* packs = rechargeList.Get()) packs->OnClickEvent.Add(this, [this](int index) { BuyPack(index); });
    SetOnClick(btnClose.Get(), [this] { Close(); });

    parList = goodsBefore ? goodsBefore->parent() : nullptr;
    if (ListView* list = goodsList.Get()) list->gameObject()->SetActive(false);
    SetActive(goodsTitle.Get(), false);
    if (MoneyComponent* counter = money.Get()) counter->gameObject()->SetActive(false);

    BuildGoodsBlocks();
    // False fills datas and hasDiamonds without touching the lists; DoShow reads both before it
    // does its own refresh.
    freshListData(false);
    SetActive(btnReset.Get(), HasIAP);
    SetActive(DiamondTitle.Get(), HasIAP);
    PurchaseWrap::inst().Init();
}

// The first row of an item creates its block and later ones only join it: rows for items 5, 7 and
// 5 give blocks 5 and 7, with two rows under goods[5]. It can run again, since it first returns
// its copies to the pools and clears both maps.
void ShopWindow::BuildGoodsBlocks() {
    GameObjectPoolManager* pools = GameObjectPoolManager::inst();
    if (!pools) return;
    pools->ReturnAllObjes(GoodsKeyPool);
    pools->ReturnAllObjes(GoodsKeyPoolTitle);
    goods.clear();
    listGoods.clear();
    std::vector<int> currencyIds = {ItemMgrWrap::kDiamondId};
    engine::Transform* before = goodsBefore.Get();
    ListView* listTemplate = goodsList.Get();
    if (!before || !parList || !listTemplate || !goodsTitle) {
        engine::LogError("ShopWindow: the goods templates are missing");
        BuildCounters(currencyIds);
        return;
    }
    // Named after their item ("goodsList_20003"), so a block can be found apart from its hidden template.
    auto placeBefore = [before](engine::GameObject* go, const std::string& name) {
        if (!go) return;
        go->SetName(name);
        // The marker's index is read again for each copy, because inserting a sibling ahead of it
        // moves it on: with the marker at 3, the title takes 3 and its list takes 4.
        go->transform()->SetSiblingIndex(before->GetSiblingIndex());
    };
    for (const auto& row : ShopGoodsMgr::inst().GetGoodses(MoneyManager::Money1)) {
        if (!goods.contains(row->item)) {
            if (ItemMgrWrap::IsMoneyId(row->item) &&
                std::find(currencyIds.begin(), currencyIds.end(), row->item) == currencyIds.end())
                currencyIds.push_back(row->item);
            engine::GameObject* title = pools->GetGameObjectFromPool(goodsTitle.Get(), GoodsKeyPoolTitle, parList.Get());
            placeBefore(title, "goodsTitle_" + std::to_string(row->item));
            if (title && title->transform()->childCount() > 0)
                if (auto* text = title->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
                    text->SetText(ItemMgrWrap::GetItemName(row->item));
            engine::GameObject* block =
                pools->GetGameObjectFromPool(listTemplate->gameObject(), GoodsKeyPool, parList.Get());
            placeBefore(block, "goodsList_" + std::to_string(row->item));
            ListView* list = block ? block->GetComponent<ListView>() : nullptr;
            if (list) {
                // The handler keeps the item id and looks the rows up at tap time, so it holds no
                // reference into goods, which a rebuild clears.
                const int item = row->item;
                // A list from the pool may still carry the handler of an earlier item, which would
                // answer the same tap.
                list->OnClickEvent.Clear();
                list->OnClickEvent.Add(this, [this, item](int index) {
                    auto it = goods.find(item);
                    if (it != goods.end() && index >= 0 && index < static_cast<int>(it->second.size()))
                        ShowConfirm(it->second[static_cast<std::size_t>(index)]);
                });
                listGoods[item] = list;
            }
        }
        // Must follow the contains test above, as this is what creates the item's key.
        goods[row->item].push_back(row);
    }
    BuildCounters(std::move(currencyIds));
}

void ShopWindow::BuildCounters(std::vector<int> currencyIds) {
    GameObjectPoolManager* pools = GameObjectPoolManager::inst();
    if (!pools) return;
    pools->ReturnAllObjes(GoodsKeyPoolMoney);
    MoneyComponent* counterTemplate = money.Get();
    if (!counterTemplate || !moneys) return;
    // Highest id first: ids 3, 9 and 5 get their counters in the order 9, 5, 3.
    std::sort(currencyIds.begin(), currencyIds.end(), std::greater<>());
    for (int id : currencyIds) {
        engine::GameObject* go =
            pools->GetGameObjectFromPool(counterTemplate->gameObject(), GoodsKeyPoolMoney, moneys.Get());
        if (auto* counter = go ? go->GetComponent<MoneyComponent>() : nullptr)
            counter->ResetMoneyType(static_cast<MoneyManager::MoneyType>(ItemMgrWrap::ItemIdToMoneyType(id)));
    }
}

void ShopWindow::freshListData(bool freshList) {
    datas.clear();
    if (HasIAP) {
        for (const auto& row : RechargeList::inst().list)
            if (row) datas.push_back(row);
        // Taken before the remove-ads pack is added, so that pack alone does not bring up the
        // diamond title.
        hasDiamonds = !datas.empty();
    }
    if (HasNoAd && !AdsWrap::isNoAds()) {
        // Built in the shape of a table row so that BuyPack can treat it as any other pack, by its
        // payIdAndroid.
        auto noAd = std::make_shared<Recharge>();
        noAd->id = 99;
        noAd->money = 1.99f;
        noAd->des = "去除广告";
        noAd->icon = "noAd";
        noAd->payIdAndroid = PurchaseWrap::kNoAdProductId;
        datas.push_back(noAd);
    }
    if (!freshList) return;
    if (ListView* packs = rechargeList.Get()) packs->SetData(datas);
    for (const auto& [item, ref] : listGoods)
        if (ListView* list = ref.Get()) list->SetData(goods[item]);
}

void ShopWindow::DoShow() {
    if (ListView* packs = rechargeList.Get()) {
        packs->SetData(datas);
        packs->gameObject()->SetActive(!datas.empty());
    }
    SetActive(DiamondTitle.Get(), hasDiamonds);
    const auto videoGoods = ShopGoodsMgr::inst().GetGoodses(ShopGoodsMgr::kVideoMoneyType);
    // With two video goods or more the entry offers the second.
    const bool showVideo = videoGoods.size() >= 2;
    SetActive(AD.Get(), showVideo);
    if (showVideo)
        if (ShopVideoGoodsComponent* video = adCom.Get()) video->SetData(videoGoods[1]);
    // Gives the goods lists their rows, and rebuilds datas so that a change in the no-ads state
    // since the last build is picked up.
    freshListData(true);
    AdsWrap::HideBanner();
}

void ShopWindow::ShowConfirm(const std::shared_ptr<ShopGoods>& row) {
    if (!row) return;
    // Item names in the player's language (stored names are Chinese).
    const std::string text = UnlockDialog::Fill(
        LanguageManager::inst().GetTxt(row->des),
        {ItemMgrWrap::GetItemName(ItemMgrWrap::MoneyTypeToItemId(row->money_type)), std::to_string(row->money),
         ItemMgrWrap::GetItemName(row->item), std::to_string(row->value)});
    const int id = row->id;
    MessageBoxManager::inst().ShowMessageBox(text, std::nullopt, [id] { ShopGoodsMgr::inst().Buy(id); });
}

void ShopWindow::BuyPack(int index) {
    if (index < 0 || index >= static_cast<int>(datas.size()) || !datas[static_cast<std::size_t>(index)]) return;
    // Copied out of datas, since the gate may call back after freshListData has rebuilt the
    // vector.
    const std::string productId = datas[static_cast<std::size_t>(index)]->payIdAndroid;
    // Real money: behind the parental gate.
    ParentGate::Guard([productId] {
        engine::LogError("ShopWindow: buying " + productId);
        if (PurchaseManager* bridge = PurchaseManager::inst()) bridge->OnPurchaseClicked(productId);
    });
}

void ShopWindow::Close() {
    if (DoHideEvent) {
        // Runs from a copy, because the callback may call ShowAndSetData, and replacing a
        // std::function while it executes would destroy its captures under it.
        auto onHide = DoHideEvent;
        onHide();
    }
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void ShopWindow::DoDestroy() {
    GameObjectPoolManager* pools = GameObjectPoolManager::inst();
    if (!pools) return;
    pools->ReturnAllObjes(GoodsKeyPool);
    pools->ReturnAllObjes(GoodsKeyPoolTitle);
}
