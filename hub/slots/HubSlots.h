#pragma once
// Every call of the hub into the games and services, one slot each, named as the hub calls it. app/ fills
// them from the owners' libraries; what an unfilled slot does is in HubSlot.h.

#include <functional>
#include <memory>
#include <string>

#include "core/table/EnglishWordsGroup.h"
#include "hub/slots/HubSlot.h"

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
    };

    struct ShopWindow {
        // (action run when the shop closes, may be empty; analytics entry).
        static inline constinit HubSlot<void(std::function<void()>, const std::string&)> ShowAndSetData{
            "ShopWindow::ShowAndSetData"};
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
    };
};
