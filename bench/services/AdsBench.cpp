// Goal: one decision of the advert facade under 10 µs: an interstitial request suppressed and one let
// through, a banner request with the banner switched off, the rewarded-video readiness test. The stand-in's
// answers are not run inside the timed loop. Measured here (release): about 3 µs suppressed, 5 µs let
// through, 3.5 µs banner off, well under 0.1 µs readiness; the no-ads flag read from the preferences file is
// most of it.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/entry/SingletonRegistry.h"
#include "core/utils/UtilsTime.h"
#include "core/web/NetParamsExtends.h"
#include "engine/platform/StandInRecord.h"
#include "engine/platform/StandInScheduler.h"
#include "engine/testing/Harness.h"
#include "services/ads/AdmobAdsHelper.h"
#include "services/ads/AdmobAdsManager.h"
#include "services/ads/AdsWrap.h"

namespace {

// A started facade with every advert loaded and every switch on.
class StartedAdverts {
public:
    StartedAdverts() {
        SingletonRegistry::ResetForTests();
        harness_ = std::make_unique<engine::testing::Harness>();
        NetParams& data = NetParamsExtends::inst().data;
        data.isShowInter = data.isShowBanner = data.isShowVideo = 1;
        AdmobAdsHelper::PlaceInScene();
        AdsWrap::Init(AdsManager::Admob, false, false);
        harness_->Step(2 * (engine::StandInScheduler::answerFrames() + 1));
    }
    ~StartedAdverts() {
        harness_.reset();
        SingletonRegistry::ResetForTests();
    }

private:
    std::unique_ptr<engine::testing::Harness> harness_;
};

void BM_ShowIntersAdsSuppressed(benchmark::State& state) {
    StartedAdverts adverts;
    for (auto _ : state) AdsWrap::ShowIntersAds();  // within the first 80 s: always suppressed
    benchmark::DoNotOptimize(AdsWrap::curInterTimes);
    state.SetLabel("goal < 10 us");
}
BENCHMARK(BM_ShowIntersAdsSuppressed)->Unit(benchmark::kMicrosecond);

void BM_ShowIntersAdsLetThrough(benchmark::State& state) {
    StartedAdverts adverts;
    for (auto _ : state) {
        state.PauseTiming();
        AdsWrap::curInterTimes = AdsWrap::ShowInterPerGameTimes;
        AdsWrap::prevShowTime = UtilsTime::GetMonotonicMilSecond() - 81'000;
        engine::StandInRecord::Get().adCalls.clear();
        engine::StandInScheduler::Reset();
        state.ResumeTiming();
        AdsWrap::ShowIntersAds();  // the first shows the loaded one, the rest find none and ask for another
    }
    state.SetLabel("goal < 10 us");
}
BENCHMARK(BM_ShowIntersAdsLetThrough)->Unit(benchmark::kMicrosecond);

void BM_ShowBannerOff(benchmark::State& state) {
    StartedAdverts adverts;
    NetParamsExtends::inst().data.isShowBanner = 2;
    for (auto _ : state) AdsWrap::ShowBanner();
    state.SetLabel("goal < 10 us");
}
BENCHMARK(BM_ShowBannerOff)->Unit(benchmark::kMicrosecond);

void BM_IsReadyVideo(benchmark::State& state) {
    StartedAdverts adverts;
    bool ready = false;
    for (auto _ : state) benchmark::DoNotOptimize(ready = AdsWrap::IsReadyVideo());
    if (!ready) state.SkipWithError("no rewarded video loaded");
    state.SetLabel("goal < 10 us");
}
BENCHMARK(BM_IsReadyVideo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
