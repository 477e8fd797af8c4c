/*
 * Connects the advert network's banner callbacks to the house banners. A failed banner opens them,
 * a shown or hidden one closes them, and a per-frame callback moves them on while they are open.
 * It never touches a banner directly: it sets the static isOpen and raises an event, so banners
 * already in the scene react at once and later ones read the flag.
 */
#include "services/house/InterpolateNewWrap.h"

#include "core/entry/ProjectEntry.h"
#include "core/entry/StartupSteps.h"
#include "core/events/EventDispatcher.h"
#include "core/utils/UtilsTime.h"
#include "core/web/NetParamsExtends.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdsWrap.h"
#include "services/house/InterNewUpdate.h"
#include "services/house/InterpolateNewBanner.h"
#include "services/placement/ServicePlacements.h"

namespace {

const bool kInitSlot = StartupSteps::Fill("InterpolateNewWrap::Init", [](ProjectEntry& entry) {
    InterpolateNewWrap& wrap = InterpolateNewWrap::inst();
    // Must be set before Init, which passes it on and starts the download at once.
    wrap.serverUrl = NetParamsExtends::inst().serverUrl;
    wrap.Init(entry.appID, static_cast<InterpolateNewMgr::AndroidPlatform>(entry.platform), false);
    ServicePlacements::Add({"MoreFunWindow", "bottom/houseBanner", InterpolateNewBanner::kLayout});
    ServicePlacements::Add({"GamePanel", "bottom/houseBanner", InterpolateNewBanner::kLayout});
});

}  // namespace

void InterpolateNewWrap::Init(int appID, InterpolateNewMgr::AndroidPlatform androidPlatform, bool isSortByGroup) {
    appId = appID;
    InterpolateNewBanner::isOpen = false;
    // Running Init again reuses the existing update object, so there is only one callback per
    // frame.
    if (!iu) {
        if (engine::GameObject* go = engine::GameObject::Create("InterpolateNewWrap")) {
            engine::DontDestroyOnLoad(go);
            iu = go->AddComponent<InterNewUpdate>();
            iu->OnUpdate = [] { InterpolateNewWrap::inst().OnUpdate(); };
        }
    }
    // The empty callback means nothing is told when the list arrives; the views ask for rows when
    // they are shown.
    InterpolateNewMgr::inst().Init(appId, {}, serverUrl, androidPlatform, isSortByGroup);
    AdsWrap::OnShowBannerFail = [] { InterpolateNewWrap::inst().OpenBanner(); };
    AdsWrap::OnShowBanner = [] { InterpolateNewWrap::inst().CloseBanner(); };
    AdsWrap::OnHideBanner = [] { InterpolateNewWrap::inst().CloseBanner(); };
    AdsWrap::OnShowInterFail = [] {};
}

void InterpolateNewWrap::OpenBanner() {
    InterpolateNewBanner::isOpen = true;
    // Restarts the timing, so the first entry gets a full interval.
    curBannerShowTime = 0;
    shownSince_ = UtilsTime::GetMonotonicMilSecond();
    EventDispatcher::inst().DispatchEvent(InterpolateNewBanner::ShowINBannerKey);
}

void InterpolateNewWrap::CloseBanner() {
    InterpolateNewBanner::isOpen = false;
    EventDispatcher::inst().DispatchEvent(InterpolateNewBanner::HideINBannerKey);
}

void InterpolateNewWrap::OnUpdate() {
    if (!InterpolateNewBanner::isOpen) return;
    const std::int64_t now = UtilsTime::GetMonotonicMilSecond();
    // The subtraction is done in 64-bit integers and only the small difference becomes a float,
    // which could not hold a large millisecond count exactly.
    curBannerShowTime = static_cast<float>(now - shownSince_) / 1000.0f;
    // At exactly 15 seconds the entry stays; the first frame beyond that changes it.
    if (curBannerShowTime <= bannerChangeTime) return;
    curBannerShowTime = 0;
    // Counts from now, not from when the change was due. A frame that comes 47 seconds late causes
    // one change and a fresh interval, not three changes in a row.
    shownSince_ = now;
    EventDispatcher::inst().DispatchEvent(InterpolateNewBanner::ShowINBannerKey);
}
