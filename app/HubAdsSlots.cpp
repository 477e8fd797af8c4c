/*
 * Routes the hub's advert calls to AdsWrap's static functions through slots filled while statics
 * initialise. The lambdas forward their arguments and keep nothing, so the no-ads flag is read and
 * set in AdsWrap itself.
 */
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
    // The hub's start-up: the video-watched and video-request listeners and the no-ads flag.
    Slots::OnLookVideoAdd.Fill([](std::function<void(int)> fn) { return AdsWrap::OnLookVideo.Add(std::move(fn)); });
    // The token is the one returned by the OnLookVideoAdd slot, so a caller must keep it to take
    // its listener off.
    Slots::OnLookVideoRemove.Fill([](int token) { AdsWrap::OnLookVideo.Remove(token); });
    // Adds to the listeners already there and hands no token back.
    Slots::OnClickShowVideo.Fill(
        [](std::function<void(const std::string&)> fn) { AdsWrap::OnClickShowVideo.Add(std::move(fn)); });
    Slots::isNoAds.Fill([] { return AdsWrap::isNoAds(); });
    Slots::SetIsNoAds.Fill([](bool value) { AdsWrap::SetIsNoAds(value); });
}
