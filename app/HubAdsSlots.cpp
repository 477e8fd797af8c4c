#include "app/HubAdsSlots.h"

#include "hub/slots/HubSlots.h"
#include "services/ads/AdsWrap.h"

namespace {

const bool kFilled = (HubAdsSlots::Fill(), true);

}  // namespace

void HubAdsSlots::Fill() {
    using Slots = HubSlots::AdsWrap;
    Slots::ShowBanner.Fill([] { AdsWrap::ShowBanner(); });
    Slots::HideBanner.Fill([] { AdsWrap::HideBanner(); });
    Slots::ShowIntersAds.Fill([] { AdsWrap::ShowIntersAds(); });
    Slots::ShowInterAdsRate.Fill([](float rate) { AdsWrap::ShowInterAdsRate(rate); });
    Slots::LoadNative.Fill([] { AdsWrap::LoadNative(); });
    Slots::ShowVideoWhenUnFillReload.Fill(
        [](int type, const std::string& entry) { AdsWrap::ShowVideoWhenUnFillReload(type, entry); });
}
