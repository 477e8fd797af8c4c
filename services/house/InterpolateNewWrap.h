#pragma once
// Start-up wiring of the house adverts: downloads the list of the maker's other apps and opens the house
// banner while the advert network's banner failed, closing it once that banner loads or is hidden. While
// open, the banners move on to another entry every bannerChangeTime seconds of the monotonic clock.

#include <cstdint>
#include <string>

#include "core/entry/SingerObject.h"
#include "engine/scene/Ref.h"
#include "services/house/InterpolateNewMgr.h"

class InterNewUpdate;

class InterpolateNewWrap : public SingerObject<InterpolateNewWrap> {
public:
    engine::Ref<InterNewUpdate> iu;
    // The maker's server root; the start-up step takes the switch list's.
    std::string serverUrl;
    int appId = 3;
    float bannerChangeTime = 15;
    float curBannerShowTime = 0;

    void Init(int appID, InterpolateNewMgr::AndroidPlatform androidPlatform, bool isSortByGroup);
    void OnUpdate();

    void OpenBanner();
    void CloseBanner();

private:
    std::int64_t shownSince_ = 0;
};
