#include "hub/wrap/OtherGameWrap.h"

#include <algorithm>

#include "core/dormant/AnalyticsMgr.h"
#include "engine/base/Log.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/levels/CommonLvlData.h"
#include "hub/levels/CommonLvlLists.h"
#include "hub/levels/CommonLvlRows.h"
#include "hub/lists/CommonLvlWindow.h"
#include "hub/slots/HubSlots.h"
#include "ui/lists/ZinListItem.h"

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
        // Without purchases the achievements would be offered instead; that window comes with the hub screens.
        engine::LogWarning("OtherGameWrap: OpenGetDiamondWindow without purchases; no achievement window to open");
        return;
    }
    HubSlots::ShopWindow::ShowAndSetData(std::move(DoHideEvent), entry);
}

void OtherGameWrap::ClickGameItemCommonUnlockLogic(const std::shared_ptr<OtherGame>& og, OtherGameType type) {
    if (!og) {
        engine::LogError(engine::Concat("OtherGameWrap: no catalogue row for game ", OtherGameTypeName(type)));
        return;
    }
    UnlockDialog::Ask(
        UnlockDialog::Game, og->unlock_item == -1, og->unlock_item, og->unlock_value, [type] { cacheAdType = type; },
        [type] { OtherGameMgr::inst().UnlockGame(type); });
}

void OtherGameWrap::ClickLvlItemCommonLogic(ZinListItem* it, std::function<void()> unLockLogicCustomLogic,
                                            OtherGameType type, int lvl) {
    auto row = it ? it->GetData<std::shared_ptr<CommonLvlData>>() : nullptr;
    if (!row) {
        engine::LogError("OtherGameWrap: ClickLvlItemCommonLogic without a level row");
        return;
    }
    if (!row->isLock) {
        if (unLockLogicCustomLogic) unLockLogicCustomLogic();
        return;
    }
    UnlockDialog::Ask(
        UnlockDialog::Level, row->unlockType == CommonLvlData::UnlockType::AD, row->itemId, row->itemNums,
        [type, lvl] {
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
    const int id = group->id;
    UnlockDialog::Ask(
        UnlockDialog::WordGroup, group->unlock_item < 0, group->unlock_item, group->unlock_value,
        [id] { cacheUnlockWordGroup = id; }, [id] { HubSlots::EnglishWordMgr::UnlockGroupForce(id); });
}

// ---- Level lists, map and skin questions ----

void OtherGameWrap::CommonHardSet(OtherGameType type, const std::vector<std::string>& hardTitles,
                                  std::function<void(ZinListItem*)> OnClickItem) {
    auto build = [type, hardTitles] { return CommonLvlLists::Box(CommonLvlRows::BuildHardRows(type, hardTitles)); };
    CommonLvlWindow::inst()->SetDataAndShow(
        build(),
        [type, OnClickItem = std::move(OnClickItem)](ZinListItem* it) {
            if (!it) return;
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
    const int id = map->id;
    UnlockDialog::Ask(
        UnlockDialog::Map, map->unlock_item == -1, map->unlock_item, map->unlock_value, [id] { cacheUnlockMap = id; },
        [id] {
            // FIXME: recorded by the map manager once it is built.
            engine::LogWarning(engine::Concat("OtherGameWrap: map ", id, " paid for; no map manager yet"));
        });
}

void OtherGameWrap::ClickUnlockSkin(const std::shared_ptr<OtherGameSkins>& skin) {
    if (!skin) {
        engine::LogError("OtherGameWrap: ClickUnlockSkin without a skin");
        return;
    }
    const std::string key = skin->key;
    UnlockDialog::Ask(
        UnlockDialog::Skin, skin->unlock_item == -1, skin->unlock_item, skin->unlock_value,
        [key] { cacheUnlockSkin = key; },
        [key] {
            // FIXME: recorded by the skin manager once it is built.
            engine::LogWarning(engine::Concat("OtherGameWrap: skin ", key, " paid for; no skin manager yet"));
        });
}
