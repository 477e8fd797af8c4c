#pragma once
// Every call of the hub into the games and services, one slot each, named as the hub calls it. app/ fills
// them from the owners' libraries; what an unfilled slot does is in HubSlot.h.

#include <functional>
#include <memory>
#include <string>

#include "core/table/EnglishWordsGroup.h"
#include "hub/slots/HubSlot.h"

// The board games' seat kit.
#include "engine/base/Color.h"
namespace engine {
class Sprite;
}

// The hub's start-up, launchers and reward routing.
#include <vector>

#include "core/table/EnglishAlphabet.h"
#include "core/table/EnglishWords.h"
#include "core/table/OtherGame.h"
#include "core/table/OtherGameMaps.h"
#include "core/table/OtherGameSkins.h"
#include "core/table/ShopGoods.h"
#include "hub/catalogue/OtherGameType.h"
#include "hub/records/ChessPlayerSet.h"
#include "hub/records/EnglishGroupWords.h"
#include "hub/records/EnglishLetterGroup.h"
#include "hub/records/GuestGameAnswerData.h"
#include "hub/records/GuestGamePlayerData.h"

struct HubSlots {
    // The advert facade.
    struct AdsWrap {
        static inline constinit HubSlot<void()> ShowBanner{"AdsWrap::ShowBanner"};
        static inline constinit HubSlot<void()> HideBanner{"AdsWrap::HideBanner"};
        static inline constinit HubSlot<void()> ShowIntersAds{"AdsWrap::ShowIntersAds"};
        // An interstitial let through with that chance (0 to 1), or by time.
        static inline constinit HubSlot<void(float)> ShowInterAdsRate{"AdsWrap::ShowInterAdsRate"};
        static inline constinit HubSlot<void()> LoadNative{"AdsWrap::LoadNative"};
        // (reward video type, entry): the reward arrives later through the facade's video-watched event.
        static inline constinit HubSlot<void(int, const std::string&)> ShowVideoWhenUnFillReload{
            "AdsWrap::ShowVideoWhenUnFillReload"};
        // AdsWrap.OnLookVideo: adds a listener of watched videos (the video type) and answers a token for
        // removing it; listeners run in the order they were added.
        static inline constinit HubSlot<int(std::function<void(int)>)> OnLookVideoAdd{"AdsWrap.OnLookVideo+="};
        static inline constinit HubSlot<void(int)> OnLookVideoRemove{"AdsWrap.OnLookVideo-="};
        // AdsWrap.OnClickShowVideo: adds a listener of the entry name of every video request.
        static inline constinit HubSlot<void(std::function<void(const std::string&)>)> OnClickShowVideo{
            "AdsWrap.OnClickShowVideo"};
        static inline constinit HubSlot<bool()> isNoAds{"AdsWrap.isNoAds"};
        static inline constinit HubSlot<void(bool)> SetIsNoAds{"AdsWrap.isNoAds="};
    };

    struct ShopWindow {
        // (action run when the shop closes, may be empty; analytics entry).
        static inline constinit HubSlot<void(std::function<void()>, const std::string&)> ShowAndSetData{
            "ShopWindow::ShowAndSetData"};
        // Replaces the callback of every shop opening (the entry).
        static inline constinit HubSlot<void(std::function<void(const std::string&)>)> OnShowEvent{
            "ShopWindow.OnShowEvent"};
        static inline constinit HubSlot<void(bool)> freshListData{"ShopWindow::freshListData"};
    };

    // The parental gate of the home screen's store button.
    struct ParentCenterEnterWindow {
        // The kind that runs an action after a right answer.
        static constexpr int DoAction = 2;
        // (kind, play the help sound, the action run after a right answer).
        static inline constinit HubSlot<void(int, bool, std::function<void()>)> SetDataAndShow{
            "ParentCenterEnterWindow::SetDataAndShow"};
    };

    // The English word groups.
    struct EnglishWordMgr {
        // The group row, or null.
        static inline constinit HubSlot<std::shared_ptr<EnglishWordsGroup>(int)> GetGroupById{
            "EnglishWordMgr::GetGroupById"};
        static inline constinit HubSlot<bool(const std::shared_ptr<EnglishWordsGroup>&)> IsUnlockGroup{
            "EnglishWordMgr::IsUnlockGroup"};
        static inline constinit HubSlot<void(int)> UnlockGroupForce{"EnglishWordMgr::UnlockGroupForce"};
        // EnglishWordMgr.classiesGroup: every word group's words, in the group list's order.
        static inline constinit HubSlot<std::vector<EnglishGroupWords>()> classiesGroup{"EnglishWordMgr.classiesGroup"};
        // The group row at that index of the group list; null for a negative or unknown index.
        static inline constinit HubSlot<std::shared_ptr<EnglishWordsGroup>(int)> GetGroupByIdx{
            "EnglishWordMgr::GetGroupByIdx"};
        // (type, small type): the group's words, or null.
        static inline constinit HubSlot<std::shared_ptr<EnglishGroupWords>(int, int)> GetGroupData{
            "EnglishWordMgr::GetGroupData"};
    };

    // ---- The hub's start-up, launchers and reward routing ----
    // A callback handed to a game or service for a locked skin (the skin's row).
    using NeedUnlockSkin = std::function<void(std::shared_ptr<OtherGameSkins>)>;
    using Words = std::vector<std::shared_ptr<EnglishWords>>;

    struct PurchaseWrap {
        // Replaces the callback of a succeeded purchase (the product id).
        static inline constinit HubSlot<void(std::function<void(const std::string&)>)> OnBuySuccess{
            "PurchaseWrap.OnBuySuccess"};
    };
    struct ShopGoodsMgr {
        static inline constinit HubSlot<void()> Init{"ShopGoodsMgr::Init"};
        static inline constinit HubSlot<std::shared_ptr<ShopGoods>(int)> GetGoods{"ShopGoodsMgr::GetGoods"};
        // Replaces the purchase-of-goods callback: (ShopGoodsMgr.BuyResult, goods id).
        static inline constinit HubSlot<void(std::function<void(int, int)>)> OnBuy{"ShopGoodsMgr.OnBuy"};
        // Adds a listener of prices paid in a currency: (currency type, "USE_DIAMOND_GOODS_" + goods id).
        static inline constinit HubSlot<void(std::function<void(int, const std::string&)>)> OnBuyByMoney{
            "ShopGoodsMgr.OnBuyByMoney"};
    };
    struct GiftMgr {
        static inline constinit HubSlot<void(const std::string&)> SetData{"GiftMgr::SetData"};
    };

    // Board games.
    struct ChessPlayerSelectWindow {
        // (start callback with every seat, set-up key, default seats, start button text key, close action,
        // computer levels offered, least number of selected seats).
        static inline constinit HubSlot<void(std::function<void(const ChessPlayerSets&)>, const std::string&,
                                             const ChessPlayerSets&, const std::string&, std::function<void()>, bool,
                                             int)>
            SetDataAndShow{"ChessPlayerSelectWindow::SetDataAndShow"};
    };
    struct AnimalChessWindow {
        // (seats, play type: true when no seat is a computer, animal-chess game type).
        static inline constinit HubSlot<void(const ChessPlayerSets&, bool, int)> SetDataAndShow{
            "AnimalChessWindow::SetDataAndShow"};
    };
    struct DouShouQiMgr {
        static inline constinit HubSlot<int()> gameType_world{"DouShouQiMgr.gameType_world"};
    };
    struct ChessMapSelectWindow {
        // (current map index, the maps, chosen-map callback with its index).
        static inline constinit HubSlot<void(int, const std::vector<std::shared_ptr<OtherGameMaps>>&,
                                             std::function<void(int)>)>
            SetDataAndShow{"ChessMapSelectWindow::SetDataAndShow"};
    };
    struct LudoChessWindow {
        static inline constinit HubSlot<void(const ChessPlayerSets&, int)> SetDataAndShow{
            "LudoChessWindow::SetDataAndShow"};
    };
    struct SnakeChessWindow {
        static inline constinit HubSlot<void(const ChessPlayerSets&, int)> SetDataAndShow{
            "SnakeChessWindow::SetDataAndShow"};
    };
    struct SharpChessWindow {
        static inline constinit HubSlot<void(const ChessPlayerSets&)> SetDataAndShow{
            "SharpChessWindow::SetDataAndShow"};
    };
    struct ChessSkinSelectComponent {
        static inline constinit HubSlot<void(NeedUnlockSkin)> OnNeedUnlockSkin{
            "ChessSkinSelectComponent.OnNeedUnlockSkin"};
    };

    // English learning: data.
    struct EnglishGameMgr {
        static inline constinit HubSlot<void()> Init{"EnglishGameMgr::Init"};
        // (game type, group type, group small type).
        static inline constinit HubSlot<int(OtherGameType, int, int)> GetStarTotal{"EnglishGameMgr::GetStarTotal"};
    };
    // English learning: windows. Words go with the game type and their units' total of stars.
    struct EnglishGameGroupWindow {
        static inline constinit HubSlot<void(const std::vector<std::shared_ptr<OtherGame>>&)> SetDataAndShow{
            "EnglishGameGroupWindow::SetDataAndShow"};
    };
    struct AlphabetSelectWindow {
        // (game type, pick callback with the letter's alphabet-table index; may be empty).
        static inline constinit HubSlot<void(OtherGameType, std::function<void(int)>)> SetDataAndShow{
            "AlphabetSelectWindow::SetDataAndShow"};
    };
    struct AlphabetSelectGroupWindow {
        static inline constinit HubSlot<void(OtherGameType, const std::vector<EnglishLetterGroup>&)> SetDataAndShow{
            "AlphabetSelectGroupWindow::SetDataAndShow"};
    };
    struct ElementFindWindow {
        static inline constinit HubSlot<void(std::shared_ptr<EnglishAlphabet>)> SetDataAndShow{
            "ElementFindWindow::SetDataAndShow"};
    };
    struct EnglishListenWindow {
        // (type, words, units' total stars, group type, group small type, one star a unit, stars, answers).
        static inline constinit HubSlot<void(OtherGameType, const Words&, int, int, int, bool, int, int)>
            SetDataAndShow{"EnglishListenWindow::SetDataAndShow"};
    };
    struct EnglishPicGuestWindow {
        static inline constinit HubSlot<void(OtherGameType, const Words&, int, int, int, bool, int, int)>
            SetDataAndShow{"EnglishPicGuestWindow::SetDataAndShow"};
    };
    struct EnglishWordGuestWindow {
        // (type, words, units' total stars, group type, group small type, one star a unit, stars).
        static inline constinit HubSlot<void(OtherGameType, const Words&, int, int, int, bool, int)> SetDataAndShow{
            "EnglishWordGuestWindow::SetDataAndShow"};
    };
    struct EnglishWordSelectWindow {
        // (game type, pick callback with the group's index in the group list, OnSetData); either may be empty.
        static inline constinit HubSlot<void(OtherGameType, std::function<void(int)>, std::function<void()>)>
            SetDataAndShow{"EnglishWordSelectWindow::SetDataAndShow"};
    };
    struct NumberSelectWindow {
        // (game type, the numbers' words, units' total stars, pick callback with the unit's index).
        static inline constinit HubSlot<void(OtherGameType, const Words&, int, std::function<void(int)>)>
            SetDataAndShow{"NumberSelectWindow::SetDataAndShow"};
    };
    struct OGUnitDrawWindow {
        // (type, the unit's word, canGetStar, drawTimes, iconPath, completion, stroke pictures pathW and path,
        // empty for the defaults).
        static inline constinit HubSlot<void(OtherGameType, std::shared_ptr<EnglishWords>, int, int, const std::string&,
                                             std::function<void()>, const std::string&, const std::string&)>
            SetDataAndShow{"OGUnitDrawWindow::SetDataAndShow"};
    };

    // Puzzle games, by difficulty or level.
    struct KidMemoryGameWindow {
        static inline constinit HubSlot<void(int)> SetDataAndShow{"KidMemoryGameWindow::SetDataAndShow"};
    };
    struct KidFindGameEasyWindow {
        static inline constinit HubSlot<void(int)> SetDataAndShow{"KidFindGameEasyWindow::SetDataAndShow"};
    };
    struct KidMatchWindow {
        static inline constinit HubSlot<void(int)> SetDataAndShow{"KidMatchWindow::SetDataAndShow"};
    };
    struct SchultCubeWindow {
        static inline constinit HubSlot<void(int)> SetDataAndShow{"SchultCubeWindow::SetDataAndShow"};
    };
    struct SudokuWindow {
        // (level, difficulty).
        static inline constinit HubSlot<void(int, int)> SetDataAndShow{"SudokuWindow::SetDataAndShow"};
        static inline constinit HubSlot<void(int)> RewardAdType{"SudokuWindow.RewardAdType"};
    };
    struct DragLineWindow {
        static inline constinit HubSlot<void(int)> SetDataAndShow{"DragLineWindow::SetDataAndShow"};
    };
    struct LinkNumberWindow {
        static inline constinit HubSlot<void(int)> SetDataAndShow{"LinkNumberWindow::SetDataAndShow"};
    };

    // The party guessing game.
    struct SetPlayerPartyGamePanel {
        // (start action, once-only guide key, rule pages).
        static inline constinit HubSlot<void(std::function<void()>, const std::string&, const std::vector<int>&)>
            SetDataAndShow{"SetPlayerPartyGamePanel::SetDataAndShow"};
    };
    struct InfoPartyGamePanel {
        // (start callback (ordered, seconds), teams, turn lengths, preselected index, time choice, order choice).
        static inline constinit HubSlot<void(std::function<void(bool, int)>, const GuestGamePlayerDatas&,
                                             const std::vector<int>&, int, bool, bool)>
            SetDataAndShow{"InfoPartyGamePanel::SetDataAndShow"};
    };
    struct YouDoIGuestWindow {
        // (teams, seconds a turn, random order, reset scores).
        static inline constinit HubSlot<void(const GuestGamePlayerDatas&, int, bool, bool)> SetDataAndShow{
            "YouDoIGuestWindow::SetDataAndShow"};
    };
    struct SetPlayerDatasNoSex {
        static inline constinit HubSlot<void(const GuestGamePlayerDatas&, const std::string&)> SetPlayers{
            "SetPlayerDatasNoSex::SetPlayers"};
        static inline constinit HubSlot<GuestGamePlayerDatas()> datas{"SetPlayerDatasNoSex.datas"};
    };
    struct GuestGameMgr {
        // The teams saved under the key, or the defaults.
        static inline constinit HubSlot<GuestGamePlayerDatas(const std::string&, const GuestGamePlayerDatas&)>
            GetPlayerSets{"GuestGameMgr::GetPlayerSets"};
        static inline constinit HubSlot<void(const GuestGameAnswerDatas&)> SetQuesions{"GuestGameMgr::SetQuesions"};
        static inline constinit HubSlot<std::vector<int>()> playTimes{"GuestGameMgr.playTimes"};
    };

    // Math games: (OperationGameType, CalGameModeType, difficulty, banner).
    struct OtherGamePanel {
        static inline constinit HubSlot<void(int, int, int, bool)> SetDataAndShow{"OtherGamePanel::SetDataAndShow"};
    };

    // The claw machine.
    struct CatchDollWindow {
        static inline constinit HubSlot<void(int)> SetDataAndShow{"CatchDollWindow::SetDataAndShow"};
    };
    struct DollHeadSelectWindow {
        static inline constinit HubSlot<void(NeedUnlockSkin)> OnNeedUnlockSkin{"DollHeadSelectWindow.OnNeedUnlockSkin"};
    };

    // ---- The board games' seat kit, for the party game ----
    struct ChessHeadMgr {
        // The avatar's sprite; null for an unknown name.
        static inline constinit HubSlot<std::shared_ptr<engine::Sprite>(const std::string&)> GetHead{
            "ChessHeadMgr::GetHead"};
        // A random child or parent head (robots too when asked).
        static inline constinit HubSlot<std::string(bool)> GetRandomHeadSpriteName{
            "ChessHeadMgr::GetRandomHeadSpriteName"};
    };
    struct ChessPlayerHeadSelectWindow {
        // (on close (head, index, computer, level), current head, index handed back, robot heads offered,
        // level label shown).
        static inline constinit HubSlot<void(std::function<void(const std::string&, int, bool, int)>,
                                             const std::string&, int, bool, bool)>
            SetDataAndShow{"ChessPlayerHeadSelectWindow::SetDataAndShow"};
    };
    struct ChessCommonWinWindow {
        // (winner seat indices, the first shown; seats, copied to plain seats; replay callback with those
        // copies; close callback; the head's background colour).
        static inline constinit HubSlot<void(const std::vector<int>&, const ChessPlayerSets&,
                                             std::function<void(const ChessPlayerSets&)>, std::function<void()>,
                                             engine::Color)>
            SetDataAndShowEx{"ChessCommonWinWindow::SetDataAndShowEx"};
    };
};
