/*
 * Connects the hub's managers, windows and shop to one another. Init runs once and installs the
 * handlers through which opening a game, locked maps and skins, watched videos and shop events
 * arrive here. A click on something locked goes to UnlockDialog with two callbacks: one notes the
 * wanted item in a static cache, the other unlocks it directly. When a video has been watched,
 * OnLookVideo reads the cache that belongs to its type. Purchase results are turned into money,
 * items or a tip.
 */
#include "hub/wrap/OtherGameWrap.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/dormant/AnalyticsMgr.h"
#include "core/economy/ItemManager.h"
#include "core/economy/MoneyManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "core/pools/ObjectPoolManager.h"
#include "core/table/Recharge.h"
#include "core/tasks/RedPointManager.h"
#include "core/web/NetParamsExtends.h"
#include "core/web/NetTimeMgr.h"
#include "engine/base/Log.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "hub/achievements/AchievementWindow.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/catalogue/OtherGameDailyTaskMgr.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/catalogue/UserDataHelper.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/driver/OtherGameDriver.h"
#include "hub/entry/OtherGameEntry.h"
#include "hub/launchers/OtherGameWrapAuto.h"
#include "hub/levels/CommonLvlData.h"
#include "hub/levels/CommonLvlLists.h"
#include "hub/levels/CommonLvlRows.h"
#include "hub/lists/CommonGameGroupWindow.h"
#include "hub/lists/CommonLvlWindow.h"
#include "hub/maps/MapSelectComponent.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "hub/slots/HubSlots.h"
#include "ui/lists/ZinListItem.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/window/WindowManager.h"

void OtherGameWrap::SendEvent(const std::string& key) {
    AnalyticsMgr::inst().SendEvent(key);
}

void OtherGameWrap::SendEvent(const std::string& key, const std::string& paramKey, int paramValue) {
    AnalyticsMgr::inst().SendEvent(key, paramKey, paramValue);
}

void OtherGameWrap::SendEvent(const std::string& key, const std::string& paramKey, double paramValue) {
    AnalyticsMgr::inst().SendEvent(key, paramKey, paramValue);
}

void OtherGameWrap::SendEvent(const std::string& key, const std::string& paramKey, const std::string& paramValue) {
    AnalyticsMgr::inst().SendEvent(key, paramKey, paramValue);
}

bool OtherGameWrap::CanBuyInShop(int itemId) {
    return std::find(CanBuyInShopItems.begin(), CanBuyInShopItems.end(), itemId) != CanBuyInShopItems.end();
}

void OtherGameWrap::OpenGetDiamondWindow(std::function<void()> DoHideEvent, const std::string& entry) {
    if (!HasIAP) {
        // Without purchases the achievements are where diamonds come from.
        AchievementWindow::inst()->ShowByCloseEvent(std::move(DoHideEvent));
        // DoHideEvent has been moved into the achievement window, so the code below must not run
        // as well.
        return;
    }
    HubSlots::ShopWindow::ShowAndSetData(std::move(DoHideEvent), entry);
}

void OtherGameWrap::ClickGameItemCommonUnlockLogic(const std::shared_ptr<OtherGame>& og, OtherGameType type) {
    if (!og) {
        engine::LogError(engine::Concat("OtherGameWrap: no catalogue row for game ", OtherGameTypeName(type)));
        return;
    }
    // An unlock_item of -1 chooses the video instead of a price. The first callback only notes the
    // game in cacheAdType for OnLookVideo; the second unlocks it without using the cache.
    UnlockDialog::Ask(
        UnlockDialog::Game, og->unlock_item == -1, og->unlock_item, og->unlock_value, [type] { cacheAdType = type; },
        [type] { OtherGameMgr::inst().UnlockGame(type); });
}

void OtherGameWrap::ClickLvlItemCommonLogic(ZinListItem* it, std::function<void()> unLockLogicCustomLogic,
                                            OtherGameType type, int lvl) {
    // A null item and an item without a row both end in the error below, so callers need not check
    // first.
    auto row = it ? it->GetData<std::shared_ptr<CommonLvlData>>() : nullptr;
    if (!row) {
        engine::LogError("OtherGameWrap: ClickLvlItemCommonLogic without a level row");
        return;
    }
    if (!row->isLock) {
        // An unlocked level goes straight to the caller's action, which may be empty.
        if (unLockLogicCustomLogic) unLockLogicCustomLogic();
        return;
    }
    UnlockDialog::Ask(
        UnlockDialog::Level, row->unlockType == CommonLvlData::UnlockType::AD, row->itemId, row->itemNums,
        [type, lvl] {
            // Game and level are noted together because OnLookVideo reads them as a pair; setting
            // only one could unlock a level in the wrong game.
            cacheAdLvlType = type;
            cacheAdLvl = lvl;
        },
        [type, lvl] { OtherGameMgr::inst().UnlockLvl(type, lvl); });
}

void OtherGameWrap::ClickWordGroupItemCommonLogic(int idOrigin, std::function<void()> unLockLogicCustomLogic) {
    std::shared_ptr<EnglishWordsGroup> group = HubSlots::EnglishWordMgr::GetGroupById(idOrigin);
    if (!group) {
        engine::LogError(engine::Concat("OtherGameWrap: no English word group ", idOrigin, "; nothing to unlock"));
        return;
    }
    if (HubSlots::EnglishWordMgr::IsUnlockGroup(group)) {
        if (unLockLogicCustomLogic) unLockLogicCustomLogic();
        return;
    }
    // The callbacks take the plain id, so they do not keep the group row alive.
    const int id = group->id;
    // Any negative unlock_item means a video here, whereas games, maps and skins test for exactly
    // -1.
    UnlockDialog::Ask(
        UnlockDialog::WordGroup, group->unlock_item < 0, group->unlock_item, group->unlock_value,
        [id] { cacheUnlockWordGroup = id; }, [id] { HubSlots::EnglishWordMgr::UnlockGroupForce(id); });
}

namespace {

constexpr float kTipSeconds = 1.5f;
constexpr int kHintsId = 20002;
constexpr int kClawCoinsId = 20003;
constexpr int kExchangeDiamonds = 1;
constexpr int kExchangeCoins = 100;
// ShopGoodsMgr.BuyResult.
constexpr int kBuySuccess = 0;
constexpr int kBuyMoneyShort = 1;
constexpr int kBuyNoneLeft = 2;
constexpr int kBuyNoGoods = 3;
constexpr std::string_view kDefaultPrivacyUrl = "https://brambly.example/privacy";

void Tip(std::string_view key) {
    MessageBoxManager::inst().ShowMessageTip(LanguageManager::inst().GetTxt(key), kTipSeconds);
}

bool WebAddress(std::string_view url) {
    return (url.starts_with("https://") && url.size() > 8) || (url.starts_with("http://") && url.size() > 7);
}

// A missing asset, unreadable JSON or an absent key quietly gives the default; only a key that is
// present with an unfit value is logged.
std::string LoadPrivacyUrl() {
    std::string url(kDefaultPrivacyUrl);
    auto asset = engine::Resources::TryLoad<engine::TextAsset>("settings");
    if (!asset) return url;
    // The final false turns off exceptions, so malformed text comes back as a discarded value,
    // which the next line tests.
    auto j = nlohmann::json::parse(asset->text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return url;
    auto it = j.find("privacyUrl");
    if (it == j.end()) return url;
    // Opened in the browser: only web pages.
    if (it->is_string() && WebAddress(it->get_ref<const std::string&>())) return it->get<std::string>();
    engine::LogError(engine::Concat("OtherGameWrap: \"privacyUrl\" is not an http or https address; using ", url));
    return url;
}

// The remote switches' gift data goes to the gifts.
void HandGiftData(bool) {
    const std::string& gift = NetParamsExtends::inst().extNoVer;
    // Empty data is not passed on, so it cannot replace gift data set earlier.
    if (!gift.empty()) HubSlots::GiftMgr::SetData(gift);
}

}  // namespace

const std::string& OtherGameWrap::ServerTimeURL() {
    return NetTimeMgr::makerTimeUrl;
}

const std::string& OtherGameWrap::PrivatePolice() {
    // The settings are read on the first call only. The static string also keeps the returned
    // reference valid for later callers.
    static const std::string url = LoadPrivacyUrl();
    return url;
}

void OtherGameWrap::Init() {
    if (isInit) return;
    // Set before the steps run, so a call to Init from within one of them returns at once instead
    // of installing handlers twice.
    isInit = true;
    // Each name is recorded before its step runs, so if start-up stops, the last name tells which
    // step was under way.
    auto step = [](std::string_view name) { OtherGameEntry::Record(name); };

    step("NetTimeMgr::url");
    NetTimeMgr::url = ServerTimeURL();

    step("OtherGameMgr::Init");
    OtherGameMgr::inst().Init();
    step("OtherGameDailyTaskMgr::Init");
    OtherGameDailyTaskMgr::inst().Init();
    step("EnglishGameMgr::Init");
    HubSlots::EnglishGameMgr::Init();

    step("OtherGameDriver.CanShowBanner");
    // Evaluated whenever the driver asks, so the answer follows the window's current state, not
    // the state during Init.
    OtherGameDriver::CanShowBanner = [] { return !WindowManager::inst().IsShowingExactly("MoreFunWindow"); };

    step("AdsWrap.OnLookVideo");
    HubSlots::AdsWrap::OnLookVideoAdd(&OtherGameWrap::OnLookVideo);
    step("AdsWrap.OnClickShowVideo");
    HubSlots::AdsWrap::OnClickShowVideo([](const std::string& entry) { SendEvent(entry); });

    step("RedPointManager::SetRedPoint");
    // Reads the catalogue, so it has to come after OtherGameMgr::Init. A see state of 0 lights the
    // game's red point; any other value puts it out.
    for (const auto& [type, row] : OtherGameMgr::inst().games)
        if (row) RedPointManager::inst().SetRedPoint(row->redPoint, UserDataHelper::GetOtherGameSeeState(type) == 0);

    step("OtherGameMgr.JumpGameGroupEvent");
    OtherGameMgr::inst().JumpGameGroupEvent = &OtherGameWrap::OnJumpGameGroup;
    step("OtherGameMgr.JumpGameEvent");
    OtherGameMgr::inst().JumpGameEvent = &OtherGameWrap::OnJumpGame;

    step("ChessSkinSelectComponent.OnNeedUnlockSkin");
    HubSlots::ChessSkinSelectComponent::OnNeedUnlockSkin(&OtherGameWrap::ClickUnlockSkin);
    step("DollHeadSelectWindow.OnNeedUnlockSkin");
    HubSlots::DollHeadSelectWindow::OnNeedUnlockSkin(&OtherGameWrap::ClickUnlockSkin);
    step("MapSelectComponent.OnNeedUnlockMap");
    MapSelectComponent::OnNeedUnlockMap = &OtherGameWrap::ClickUnlockMap;

    // The entry assigns its own handler afterwards, which drops this one.
    step("NetParamsExtends.OnGetWebBack");
    NetParamsExtends::inst().OnGetWebBack.Add(&HandGiftData);

    step("MoreFunWindow.OnShowEvent");
    MoreFunWindow::OnShowEvent = [](const std::string& entry) { SendEvent(entry); };
    step("ShopWindow.OnShowEvent");
    HubSlots::ShopWindow::OnShowEvent([](const std::string& entry) { SendEvent(entry); });

    step("ShopGoodsMgr.OnBuyByMoney");
    HubSlots::ShopGoodsMgr::OnBuyByMoney([](int moneyType, const std::string& key) {
        // Only purchases paid in Money1 are reported; those in other currencies pass without an
        // event.
        if (moneyType == MoneyManager::Money1) SendEvent(key);
    });

    step("EventBroader.OtherGameNewOpen_Key_");
    // Puts out a game's red point when the event arrives, the counterpart of the loop above that
    // lights it.
    EventBroader::inst().AddEvent(UserDataHelper::OtherGameNewSee, &OtherGameWrap::onGameSee);
}

void OtherGameWrap::OpenGetMoneyWindow(int moneyType, std::function<void()> DoHideEvent, const std::string& entry) {
    // The currency is translated to its item id first, because the list of things on sale holds
    // item ids.
    if (CanBuyInShop(ItemMgrWrap::MoneyTypeToItemId(moneyType))) {
        OpenGetDiamondWindow(std::move(DoHideEvent), entry);
        return;
    }
    auto& lang = LanguageManager::inst();
    // The values fill {0} to {3} in order: diamond name, 1, coin name, 100. They come from the
    // same constants as the exchange, so the question and the deal cannot drift apart.
    const std::string question =
        UnlockDialog::Fill(lang.GetTxt("是否花费[{0}]x{1}兑换[{2}]x{3}"),
                           {ItemMgrWrap::GetItemName(ItemMgrWrap::kDiamondId), std::to_string(kExchangeDiamonds),
                            ItemMgrWrap::GetItemName(kClawCoinsId), std::to_string(kExchangeCoins)});
    MessageBoxManager::inst().ShowMessageBox(question, std::nullopt, [] {
        // The coins are added only if the diamond could be spent; a refused payment changes
        // nothing here.
        if (ItemMgrWrap::UseItem(ItemMgrWrap::kDiamondId, kExchangeDiamonds, CHANGE_COINT, true, true))
            ItemMgrWrap::AddItem(kClawCoinsId, kExchangeCoins);
    });
}

void OtherGameWrap::onGameSee(const std::any& obj) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The payload must
    // hold exactly an OtherGameType; a plain int would be ignored.
    const auto* type = std::any_cast<OtherGameType>(&obj);
    if (!type) return;
    if (auto row = OtherGameMgr::inst().GetGame(*type)) RedPointManager::inst().SetRedPoint(row->redPoint, false);
}

void OtherGameWrap::OnJumpGameGroup(OtherGameGroupType group, const OtherGameMgr::GameList& games,
                                    OtherGameMgr::OtherGameEntry entry) {
    if (group == OtherGameGroupType::EnglishGameGroup) {
        // The entry is reported here for the English group; the other groups pass it on to
        // JumpGame when a game is chosen.
        SendEvent(OtherGameMgr::EntryName(entry));
        HubSlots::EnglishGameGroupWindow::SetDataAndShow(games);
        return;
    }
    CommonGameGroupWindow::inst()->SetDataAndShow(games, [entry](const std::shared_ptr<OtherGame>& row) {
        if (!row) return;
        // The row id is used directly as the enum value, so catalogue ids and OtherGameType must
        // stay in step.
        const auto type = static_cast<OtherGameType>(row->id);
        // The lock is tested at the click, not when the list is built, so a game unlocked while
        // the list is open can be entered at once.
        if (!OtherGameMgr::inst().IsUnlock(type, row->unlock_item, row->unlock_value)) {
            ClickGameItemCommonUnlockLogic(row, type);
        } else {
            OtherGameMgr::inst().JumpGame(type, 0, entry);
        }
    });
}

void OtherGameWrap::OnJumpGame(OtherGameType type, int lvl, OtherGameMgr::OtherGameEntry entry) {
    // Must come before a list is opened: done afterwards, it would also take back any pooled rows
    // the new list had just drawn.
    ObjectPoolManager::inst().ReturnAllObjes<CommonLvlData>();
    SendEvent(OtherGameMgr::EntryName(entry));
    if (CommonLvlLists::HasList(type)) {
        // Games with a level list ignore lvl, as the player picks the level there; only the direct
        // launch below receives it.
        CommonLvlLists::Open(type);
    } else {
        OtherGameWrapAuto::JumpGame(type, lvl);
    }
    // A game already marked as seen is not marked again on later visits.
    if (UserDataHelper::GetOtherGameSeeState(type) != 1) UserDataHelper::SetOtherGameSee(type);
}

// Finishes an unlock begun in one of the dialogs. If the player asked for level 4, for example,
// the dialog's callback stored the game and 4, and RewardAdType now unlocks that pair. The caches
// are not cleared, so they hold the latest request of their kind.
void OtherGameWrap::OnLookVideo(int videoType) {
    auto& mgr = OtherGameMgr::inst();
    switch (videoType) {
        case RewardAdType:
            mgr.UnlockLvl(cacheAdLvlType, cacheAdLvl);
            break;
        case RewardAdTypeGame:
            mgr.UnlockGame(cacheAdType);
            break;
        case RewardAdSkin:
            OtherGameSkinMgr::inst().UnlockSkin(cacheUnlockSkin);
            break;
        case RewardAdMap:
            OtherGameMapMgr::inst().UnlockMap(cacheUnlockMap);
            break;
        case RewardAdWordGroup:
            HubSlots::EnglishWordMgr::UnlockGroupForce(cacheUnlockWordGroup);
            break;
        default:
            // Other listeners answer their own types (the sudoku window's 1, the shop's video goods).
            break;
    }
}

void OtherGameWrap::OnBuySuccess(const std::string& productId) {
    if (productId == "no_ad") {
        HubSlots::AdsWrap::SetIsNoAds(true);
        // The list is refreshed only while the shop is on screen.
        if (WindowManager::inst().IsShowingExactly("ShopWindow")) HubSlots::ShopWindow::freshListData(true);
        // This product grants no currency, so it never reaches the recharge table.
        return;
    }
    for (const auto& row : RechargeList::inst().list) {
        // Empty rows are skipped and the first row with the same product id wins, so duplicates
        // are not paid out twice.
        if (!row || row->payIdAndroid != productId) continue;
        auto& money = MoneyManager::inst();
        money.AddMoney(row->value, MoneyManager::Money1);
        // Saved right away, so that bought money does not wait for a later save.
        money.Save();
        return;
    }
    // Reached only when no row matched; nothing has been granted by then.
    engine::LogWarning(engine::Concat("OtherGameWrap: no recharge row for the purchase \"", productId, "\""));
}

void OtherGameWrap::OnShopBuy(int result, int goodsId) {
    switch (result) {
        case kBuySuccess: {
            auto goods = HubSlots::ShopGoodsMgr::GetGoods(goodsId);
            if (!goods) {
                // The shop's callback brings only an id, so a missing row means the item and its
                // amount are unknown and nothing can be handed out.
                engine::LogError(engine::Concat("OtherGameWrap: bought goods ", goodsId, " have no row"));
                return;
            }
            // The three currencies are saved at once; other items are counted.
            if (goods->item >= ItemMgrWrap::kDiamondId && goods->item <= kClawCoinsId) {
                // The range test relies on the currency ids being adjacent: 20003 is handled here,
                // 20004 goes to ItemManager. A new currency outside the range needs the test
                // widened.
                ItemMgrWrap::AddItem(goods->item, goods->value);
            } else {
                ItemManager::inst().AddItem(goods->item, goods->value);
            }
            return;
        }
        case kBuyMoneyShort: {
            auto goods = HubSlots::ShopGoodsMgr::GetGoods(goodsId);
            // The tip names diamonds, so it is limited to goods priced in Money1.
            if (goods && goods->money_type == MoneyManager::Money1) Tip("钻石不足");
            return;
        }
        case kBuyNoneLeft:
            Tip("购买次数不足");
            return;
        case kBuyNoGoods:
            Tip("没有这样的物品");
            return;
        default:
            engine::LogError(engine::Concat("OtherGameWrap: unknown shop result ", result));
    }
}

// ---- Level lists, map and skin questions ----

void OtherGameWrap::CommonHardSet(OtherGameType type, const std::vector<std::string>& hardTitles,
                                  std::function<void(ZinListItem*)> OnClickItem) {
    // Captures copies, because the window receives this function and may call it after
    // CommonHardSet has returned. It is also called once below for the first set of rows.
    auto build = [type, hardTitles] { return CommonLvlLists::Box(CommonLvlRows::BuildHardRows(type, hardTitles)); };
    CommonLvlWindow::inst()->SetDataAndShow(
        build(),
        [type, OnClickItem = std::move(OnClickItem)](ZinListItem* it) {
            if (!it) return;
            // OnClickItem runs only for an unlocked row; a locked one leads to the unlock
            // question. The item's index serves as the level number for both ways of unlocking.
            ClickLvlItemCommonLogic(
                it,
                [it, OnClickItem] {
                    if (OnClickItem) OnClickItem(it);
                },
                type, it->index);
        },
        build);
}

void OtherGameWrap::ClickUnlockMap(const std::shared_ptr<OtherGameMaps>& map) {
    if (!map) {
        engine::LogError("OtherGameWrap: ClickUnlockMap without a map");
        return;
    }
    // Copied out so that the callbacks depend on neither the map row nor the reference passed in.
    const int id = map->id;
    UnlockDialog::Ask(
        UnlockDialog::Map, map->unlock_item == -1, map->unlock_item, map->unlock_value, [id] { cacheUnlockMap = id; },
        [id] { OtherGameMapMgr::inst().UnlockMap(id); });
}

void OtherGameWrap::ClickUnlockSkin(const std::shared_ptr<OtherGameSkins>& skin) {
    if (!skin) {
        engine::LogError("OtherGameWrap: ClickUnlockSkin without a skin");
        return;
    }
    // Skins are identified by a text key where maps use a number; each callback holds its own copy
    // of the string, so it stays valid after this call returns.
    const std::string key = skin->key;
    UnlockDialog::Ask(
        UnlockDialog::Skin, skin->unlock_item == -1, skin->unlock_item, skin->unlock_value,
        [key] { cacheUnlockSkin = key; }, [key] { OtherGameSkinMgr::inst().UnlockSkin(key); });
}
