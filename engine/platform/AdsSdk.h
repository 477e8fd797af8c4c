#pragma once
// Desktop stand-in for the phone's ads SDK. Nothing is fetched from a network: a load answers after a few
// frames with an advert, no fill or an advert that will fail to show, as the run or the test scripts it;
// a shown advert is a clearly marked test advert drawn over the app (AdOverlay) with a close button, and a
// rewarded video counts down before it grants its reward. Every event arrives on the main thread, on a later
// frame than the call that caused it, as the phone's SDK delivers them when asked to use the main thread.
//
// The engine calls Tick() once a frame; answers come through StandInScheduler (its answer delay applies).
// Tests drive it through the control calls at the end.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AdTypes.h"

namespace engine {

class CommandLine;
class FullScreenAd;
class BannerAd;

class AdsSdk {
public:
    static constexpr float kRewardedSeconds = 5.0f;

    // Starts the SDK once; `done` hears every adapter's state. Later calls only answer again.
    static void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done);
    static bool isInitialized();
    // The phone keeps adverts from running while the app is in the background; recorded only.
    static void SetPauseOnBackground(bool pause);

    // Counts the rewarded video on screen down. `seconds` is unscaled frame time.
    static void Tick(float seconds);

    // ---- for the stand-in adverts ----
    static AdOutcome TakeOutcome(AdKind kind);
    static void Record(std::string call);
    static void BeginShowing(std::shared_ptr<FullScreenAd> ad);
    static void EndShowing(const FullScreenAd* ad);
    static void AddBanner(BannerAd* banner);
    static void RemoveBanner(BannerAd* banner);

    // ---- what the overlay draws ----
    // The full-screen advert on screen, or null.
    static std::shared_ptr<FullScreenAd> showing();
    static const std::vector<BannerAd*>& banners();

    // ---- control, for tests and the --ads option ----
    // "fill", "nofill" or "fail" for every kind; false for another word.
    static bool SetMode(std::string_view mode);
    // Adds "--ads fill|nofill|fail" to the app's command line.
    static void AddCommandLineOption(CommandLine& commandLine);
    static void SetOutcome(AdKind kind, AdOutcome outcome);
    // The next loads of that kind, in order, before the kind's outcome applies again.
    static void QueueOutcome(AdKind kind, AdOutcome outcome);
    // Share of filled loads (0 to 1), drawn from a generator of its own with a fixed seed.
    static void SetFillRate(double rate);
    // Presses the close button of the advert on screen; false when none shows.
    static bool PressClose();
    // Runs a rewarded video's countdown out at once.
    static void FinishCountdown();
    // Everything back to the start (no adverts shown, defaults, nothing pending).
    static void Reset();
};

}  // namespace engine
