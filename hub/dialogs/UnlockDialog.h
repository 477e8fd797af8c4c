#pragma once
// The one unlock question every lockable thing of the hub asks: a message box (default captions, confirm on
// the left, nothing on the right) asking either to watch a rewarded video or to pay a price. Confirming a
// video remembers the request, then asks the advert facade for the video; the unlock follows the reward.
// Confirming a price spends it (saved, no tip) and unlocks; too little of the item asks instead whether to
// open the shop. Every text is looked up in the current language.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

class UnlockDialog {
public:
    // What differs between the kinds of lockable things.
    struct Kind {
        std::string_view videoQuestion;
        // "{0}": the price item's name, "{1}": the price.
        std::string_view priceQuestion;
        int videoType = 0;
        std::string_view videoEntry;  // entry of the video request
        std::string_view useEntry;    // entry of the spend ("USE_DIAMOND_" + it for diamonds)
        std::string_view shopEntry;   // entry of the shop opened from the shortage question
        bool shopHideShowsBanner = false;
        // Short of an item the shop does not sell: the shortage tip instead of the shop offer.
        bool tipUnlessSold = false;
    };
    static const Kind Game;
    static const Kind Level;
    static const Kind WordGroup;
    static const Kind Map;
    static const Kind Skin;

    static void Ask(const Kind& kind, bool byVideo, int itemId, int price, std::function<void()> remember,
                    std::function<void()> unlock);
    // "[{0}]不足，是否前往商店购买" with the item's name; confirm opens the shop.
    static void ShowShopOffer(int itemId, std::string_view shopEntry, bool hideShowsBanner);
    // The text with every "{i}" replaced by argument i.
    static std::string Fill(std::string text, std::initializer_list<std::string> args);
};
