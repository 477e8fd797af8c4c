/*
 * Asks the player to confirm an unlock, then either starts a reward video or spends the price. A
 * Kind supplies the texts, advert type and event names, so the same flow in Ask serves games,
 * levels, word groups, maps and skins. When the price can't be paid, the flow ends in a shortage
 * tip or goes on to ShowShopOffer. Each step continues in the callback of a message box, so Ask
 * returns before the player has answered.
 */
#include "hub/dialogs/UnlockDialog.h"

#include <optional>
#include <vector>

#include "core/language/LanguageManager.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/slots/HubSlots.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/message/MessageBoxManager.h"

// The values are matched to the members of Kind by position. The two questions are handed to
// GetTxt before use; in the price question {0} takes the item's name and {1} the price, so a
// translation has to keep both marks.
const UnlockDialog::Kind UnlockDialog::Game = {"是否观看广告视频解锁该游戏",
                                               "是否花费[{0}]x{1}解锁该游戏",
                                               OtherGameWrap::RewardAdTypeGame,
                                               "ADS_UNLOCK_GAME",
                                               "UNLOCK_GAME",
                                               "SHOP_UNLOCK_GAME",
                                               false};
const UnlockDialog::Kind UnlockDialog::Level = {"是否观看广告视频解锁该难度",
                                                "是否花费[{0}]x{1}解锁该难度",
                                                OtherGameWrap::RewardAdType,
                                                "ADS_UNLOCK_LVL",
                                                "UNLOCK_LVL",
                                                "SHOP_UNLOCK_LVL",
                                                false};
const UnlockDialog::Kind UnlockDialog::WordGroup = {"是否观看广告视频解锁该组单词",
                                                    "是否花费[{0}]x{1}解锁该组单词",
                                                    OtherGameWrap::RewardAdWordGroup,
                                                    "ADS_UNLOCK_WORD",
                                                    "UNLOCK_WORD",
                                                    "SHOP_UNLOCK_WORD",
                                                    true};

// Map and Skin give an eighth value, which the kinds above leave at its default.
const UnlockDialog::Kind UnlockDialog::Map = {"是否观看广告视频解锁该地图",
                                              "是否花费[{0}]x{1}解锁该地图",
                                              OtherGameWrap::RewardAdMap,
                                              "ADS_UNLOCK_MAP",
                                              "UNLOCK_MAP",
                                              "SHOP_UNLOCK_MAP",
                                              false,
                                              true};
const UnlockDialog::Kind UnlockDialog::Skin = {"是否观看广告视频解锁该皮肤",
                                               "是否花费[{0}]x{1}解锁该皮肤",
                                               OtherGameWrap::RewardAdSkin,
                                               "ADS_UNLOCK_SKIN",
                                               "UNLOCK_SKIN",
                                               "SHOP_UNLOCK_SKIN",
                                               true,
                                               true};

namespace {

void AskYesNo(const std::string& text, std::function<void()> confirm) {
    MessageBoxManager::inst().ShowMessageBox(text, std::nullopt, std::move(confirm), std::nullopt, {});
}

}  // namespace

// Replaces each {n} with the argument at position n, wherever it occurs: "[{0}]x{1}" with "A" and
// "5" becomes "[A]x5". Arguments are applied in turn over the whole text, so a "{1}" inside the
// first argument would be replaced too. A mark without an argument stays as it is.
std::string UnlockDialog::Fill(std::string text, std::initializer_list<std::string> args) {
    int i = 0;
    for (const std::string& arg : args) {
        const std::string mark = "{" + std::to_string(i++) + "}";
        // The search goes on behind the inserted text; starting again at the same place would
        // never end for an argument that contains its own mark.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
            text.replace(at, mark.size(), arg);
    }
    return text;
}

// The video path uses only remember and the price path only unlock. The callbacks capture kind by
// value and take over the functions, because they run after this call has returned and its
// references may be gone.
void UnlockDialog::Ask(const Kind& kind, bool byVideo, int itemId, int price, std::function<void()> remember,
                       std::function<void()> unlock) {
    auto& language = LanguageManager::inst();
    if (byVideo) {
        AskYesNo(language.GetTxt(kind.videoQuestion), [kind, remember = std::move(remember)] {
            // Runs before the video is requested, so whatever it records is in place by the time a
            // result can arrive. The unlock itself is not done here.
            if (remember) remember();
            HubSlots::AdsWrap::ShowVideoWhenUnFillReload(kind.videoType, std::string(kind.videoEntry));
        });
        return;
    }
    const std::string text =
        Fill(language.GetTxt(kind.priceQuestion), {ItemMgrWrap::GetItemName(itemId), std::to_string(price)});
    AskYesNo(text, [kind, itemId, price, unlock = std::move(unlock)] {
        // The balance is checked when the player confirms, not when the question opens, so a
        // change in between counts. Tips are switched off in this call because the branches below
        // choose the one message a failure shows.
        if (ItemMgrWrap::UseItem(itemId, price, kind.useEntry, true, false)) {
            if (unlock) unlock();
        } else if (kind.tipUnlessSold && !OtherGameWrap::CanBuyInShop(itemId)) {
            ItemMgrWrap::ShowNoEnougt(itemId);
        } else {
            ShowShopOffer(itemId, kind.shopEntry, kind.shopHideShowsBanner);
        }
    });
}

void UnlockDialog::ShowShopOffer(int itemId, std::string_view shopEntry, bool hideShowsBanner) {
    const std::string text =
        Fill(LanguageManager::inst().GetTxt("[{0}]不足，是否前往商店购买"), {ItemMgrWrap::GetItemName(itemId)});
    // The entry is copied into a string, since the view's text might not outlive this call while
    // the box waits for an answer.
    AskYesNo(text, [entry = std::string(shopEntry), hideShowsBanner] {
        // Stays empty unless the kind wants the banner back, so the window is then given no hide
        // action.
        std::function<void()> onHide;
        if (hideShowsBanner) onHide = [] { HubSlots::AdsWrap::ShowBanner(); };
        OtherGameWrap::OpenGetDiamondWindow(std::move(onHide), entry);
    });
}
