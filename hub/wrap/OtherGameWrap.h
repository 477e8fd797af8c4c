#pragma once
// The hub's static glue: its switches and reward video types, the analytics forwarder every part of the
// app calls, the currency openers, and the unlock dialogs of games, levels (difficulties) and English word
// groups. Each dialog is a message box asking to pay the price or to watch a rewarded video; a confirmed
// video remembers what it unlocks in the pending fields below, and the unlock happens when the reward
// arrives. A dialog acts on the row it was opened with.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/OtherGame.h"
#include "core/table/OtherGameMaps.h"
#include "core/table/OtherGameSkins.h"
#include "hub/catalogue/OtherGameGroupType.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/catalogue/OtherGameType.h"

class ZinListItem;

class OtherGameWrap {
public:
    // Item ids the shop sells: diamonds and claw-machine coins.
    static inline const std::vector<int> CanBuyInShopItems = {20001, 20003};
    // Rewarded-video types.
    static constexpr int RewardAdType = 5;  // a level (difficulty)
    static constexpr int RewardAdTypeGame = 6;
    static constexpr int RewardAdSkin = 7;
    static constexpr int RewardAdMap = 8;
    static constexpr int RewardAdWordGroup = 9;

    // Pending video unlocks, one request per kind; a later request of a kind replaces the earlier one. The
    // level kind keeps its own game, so a game request meanwhile cannot redirect a difficulty video.
    static inline OtherGameType cacheAdType = OtherGameType::NONE;     // game of the pending game unlock
    static inline OtherGameType cacheAdLvlType = OtherGameType::NONE;  // game of the pending level unlock
    static inline int cacheAdLvl = 0;
    static inline std::string cacheUnlockSkin;
    static inline int cacheUnlockMap = 0;
    static inline int cacheUnlockWordGroup = 0;

    // Text keys of the difficulty titles.
    static inline const std::vector<std::string> CommondHardTitleKey = {"Easy", "Normal", "Hard"};
    // The get-diamonds opener opens the shop.
    static inline bool HasIAP = true;
    // Video prices stay video prices (off: they become diamond prices).
    static inline bool HasVideoAd = true;
    static inline bool IsChildGame = true;
    static constexpr std::string_view CHANGE_COINT = "CHANGE_COINT";
    static inline bool isInit = false;
    // Right after a game window was opened from a level row or a launcher; nothing sets it.
    static inline std::function<void(OtherGameType)> OnEnterGameWindow;

    // Analytics, forwarded to the analytics queue.
    static void SendEvent(const std::string& key);
    static void SendEvent(const std::string& key, const std::string& paramKey, int paramValue);
    static void SendEvent(const std::string& key, const std::string& paramKey, double paramValue);
    static void SendEvent(const std::string& key, const std::string& paramKey, const std::string& paramValue);

    static bool CanBuyInShop(int itemId);
    // The shop, with DoHideEvent run when it closes (may be empty) and entry for analytics.
    static void OpenGetDiamondWindow(std::function<void()> DoHideEvent, const std::string& entry);

    // The unlock question of a locked game (og: its catalogue row).
    static void ClickGameItemCommonUnlockLogic(const std::shared_ptr<OtherGame>& og, OtherGameType type);
    // A level row clicked (its datum a CommonLvlData): an open row runs unLockLogicCustomLogic when given,
    // a locked one asks for its price.
    static void ClickLvlItemCommonLogic(ZinListItem* it, std::function<void()> unLockLogicCustomLogic,
                                        OtherGameType type, int lvl);
    // ---- Start-up and reward routing ----
    // The maker's time page, given to the network clock at Init: the makerTimeUrl setting.
    static const std::string& ServerTimeURL();
    // The maker's privacy-policy page: "privacyUrl" of the packaged settings (an http or https address).
    static const std::string& PrivatePolice();

    // Once: the clock's page, catalogue, daily tasks and English data, the banner test, the video, shop and
    // purchase listeners, badges, the launch and group handlers, the locked-skin and locked-map callbacks.
    static void Init();

    // The add button of a currency counter: diamonds and claw coins open the shop; hints ask to exchange
    // 1 diamond for 100 claw-machine coins (DoHideEvent is not used there).
    static void OpenGetMoneyWindow(int moneyType, std::function<void()> DoHideEvent, const std::string& entry);
    // A game was launched (obj: its OtherGameType): its badge goes off.
    static void onGameSee(const std::any& obj);

    // The group handler: the English group's own window, any other group's window of games.
    static void OnJumpGameGroup(OtherGameGroupType group, const OtherGameMgr::GameList& games,
                                OtherGameMgr::OtherGameEntry entry);
    // The launch handler: level lists for types 1 to 9, the launchers for the rest; marks the game seen.
    // It does not test the unlock.
    static void OnJumpGame(OtherGameType type, int lvl, OtherGameMgr::OtherGameEntry entry);
    // A rewarded video watched to its reward: the pending unlock of its type (5 to 9); others are ignored.
    static void OnLookVideo(int videoType);
    // A purchase succeeded: "no_ad" removes adverts, a recharge product id gives its diamonds.
    static void OnBuySuccess(const std::string& productId);
    // The shop's result of buying goods (ShopGoodsMgr.BuyResult): success credits the goods once, a failure
    // shows its tip.
    static void OnShopBuy(int result, int goodsId);

    // An English word-unit item clicked, by the word-group id it shows (idOrigin): an open group runs
    // unLockLogicCustomLogic when given, a locked one asks for its price. An id without a group is logged.
    static void ClickWordGroupItemCommonLogic(int idOrigin, std::function<void()> unLockLogicCustomLogic);

    // ---- Level lists, map and skin questions ----
    // The difficulty list of a game in the level window: one row per title, priced by the game's difficulty
    // prices and rebuilt after an unlock. A click on an open row calls OnClickItem with the row's item, on a
    // locked one asks for its price.
    static void CommonHardSet(OtherGameType type, const std::vector<std::string>& hardTitles,
                              std::function<void(ZinListItem*)> OnClickItem);
    // The unlock question of a locked map or skin. Short of an item the shop sells, the shop is offered;
    // short of any other item, the shortage tip shows.
    static void ClickUnlockMap(const std::shared_ptr<OtherGameMaps>& map);
    static void ClickUnlockSkin(const std::shared_ptr<OtherGameSkins>& skin);
};
