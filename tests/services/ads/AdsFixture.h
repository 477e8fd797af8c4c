#pragma once
// A fresh headless engine with the advert facade started on the real ads SDK stand-in, on the virtual clock.
// Stand-in outcomes are set before Start; what the app asked of the SDK is read back from adCalls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/SingletonRegistry.h"
#include "core/utils/UtilsTime.h"
#include "core/web/NetParamsExtends.h"
#include "engine/testing/Harness.h"
#include "engine/time/Clock.h"
#include "services/ads/AdmobAdsHelper.h"
#include "services/ads/AdsWrap.h"
#include "tests/services/ads/StandInAds.h"

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() { Fresh({}); }
    ~AdsFixture() override {
        harness.reset();
        SingletonRegistry::ResetForTests();
    }

    // A new engine and fresh singletons (on the given data folder, for restarts); the stand-in at its defaults.
    void Fresh(engine::testing::HarnessOptions options) {
        harness.reset();
        SingletonRegistry::ResetForTests();
        StandInAds::Reset();
        harness = std::make_unique<engine::testing::Harness>(options);
    }

    // The remote switches in force; all on unless a test says otherwise.
    static void SetSwitches(int inter, int banner, int video) {
        NetParams& data = NetParamsExtends::inst().data;
        data.isShowInter = inter;
        data.isShowBanner = banner;
        data.isShowVideo = video;
    }

    // As the entry starts adverts: the settings object in the scene, then the facade; then the SDK's start
    // and its first loads are answered.
    void Start() {
        AdmobAdsHelper::PlaceInScene();
        AdsWrap::Init(AdsManager::Admob, false, false);
        Answer();
        Answer();
    }

    // Frames enough for the stand-in to answer what was asked before.
    void Answer() { StandInAds::Answer(*harness); }

    // Moves the virtual clock to `seconds` after the last shown interstitial (exactly, to the millisecond),
    // without running frames.
    void AtSecondsSinceLastShow(double seconds) {
        engine::VirtualClock* clock = harness->engine().virtualClock();
        double target = (static_cast<double>(AdsWrap::prevShowTime) + seconds * 1000.0 + 0.5) / 1000.0;
        double now = static_cast<double>(UtilsTime::GetMonotonicMilSecond()) / 1000.0;
        if (target < now - 0.001) ADD_FAILURE() << "the clock is already " << now << " s, past " << target << " s";
        if (target > now) clock->Advance(target - now);
    }

    static const std::vector<std::string>& Calls() { return StandInAds::Calls(); }
    static int Count(std::string_view prefix) { return StandInAds::Count(prefix); }

    std::unique_ptr<engine::testing::Harness> harness;
};
