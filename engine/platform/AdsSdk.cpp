/*
 * Keeps the shared state of the desktop test adverts: what the next loads bring, which full-screen
 * advert is showing and which banners are registered. Tests and the --ads option script outcomes,
 * and TakeOutcome hands them out one at a time. BeginShowing and EndShowing bracket a full-screen
 * advert, and in between Tick, PressClose and FinishCountdown act on it. It all sits in one static
 * State without locking, so calls belong on one thread.
 */
#include "engine/platform/AdsSdk.h"

#include <algorithm>
#include <deque>
#include <map>
#include <random>

#include "engine/base/Log.h"
#include "engine/platform/BannerAd.h"
#include "engine/platform/FullScreenAd.h"
#include "engine/platform/StandInRecord.h"
#include "engine/platform/StandInScheduler.h"
#include "engine/runtime/CommandLine.h"

namespace engine {
namespace {

struct State {
    bool initialized = false;
    std::map<AdKind, AdOutcome> outcomes;
    std::map<AdKind, std::deque<AdOutcome>> queued;
    double fillRate = 1.0;
    std::mt19937 fillDraws{20240611u};
    std::shared_ptr<FullScreenAd> showing;
    // Plain pointers that are not owned: a banner must be removed before it is destroyed.
    std::vector<BannerAd*> banners;
};

State& S() {
    static State state;
    return state;
}

std::vector<AdapterStatus> Adapters() {
    return {{"DesktopTestAdapter", true, "Test adverts drawn by the desktop stand-in"}};
}

}  // namespace

void AdsSdk::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
    Record("initialize");
    // The flag is set inside the posted callback, so isInitialized stays false until the scheduler
    // has run it, even right after this call.
    StandInScheduler::Post([done = std::move(done)] {
        S().initialized = true;
        if (done) done(Adapters());
    });
}

bool AdsSdk::isInitialized() { return S().initialized; }

void AdsSdk::SetPauseOnBackground(bool pause) { Record(pause ? "pauseOnBackground true" : "pauseOnBackground false"); }

void AdsSdk::Tick(float seconds) {
    // The local shared_ptr keeps the advert alive if it ends its own showing while advancing.
    if (auto ad = S().showing) ad->Advance(seconds);
}

AdOutcome AdsSdk::TakeOutcome(AdKind kind) {
    auto& s = S();
    auto& queue = s.queued[kind];
    if (!queue.empty()) {
        AdOutcome o = queue.front();
        queue.pop_front();
        return o;
    }
    auto it = s.outcomes.find(kind);
    AdOutcome o = it == s.outcomes.end() ? AdOutcome::Fill : it->second;
    if (o == AdOutcome::Fill && s.fillRate < 1.0) {
        double draw = std::uniform_real_distribution<double>(0.0, 1.0)(s.fillDraws);
        if (draw >= s.fillRate) o = AdOutcome::NoFill;
    }
    return o;
}

void AdsSdk::Record(std::string call) { StandInRecord::Get().adCalls.push_back(std::move(call)); }

void AdsSdk::BeginShowing(std::shared_ptr<FullScreenAd> ad) { S().showing = std::move(ad); }

void AdsSdk::EndShowing(const FullScreenAd* ad) {
    // Clears the slot only for the advert that holds it, so a late call from an earlier one cannot
    // take down its successor.
    if (S().showing.get() == ad) S().showing.reset();
}

void AdsSdk::AddBanner(BannerAd* banner) { S().banners.push_back(banner); }
void AdsSdk::RemoveBanner(BannerAd* banner) { std::erase(S().banners, banner); }

std::shared_ptr<FullScreenAd> AdsSdk::showing() { return S().showing; }
const std::vector<BannerAd*>& AdsSdk::banners() { return S().banners; }

bool AdsSdk::SetMode(std::string_view mode) {
    AdOutcome o;
    if (mode == "fill") {
        o = AdOutcome::Fill;
    } else if (mode == "nofill") {
        o = AdOutcome::NoFill;
    } else if (mode == "fail") {
        o = AdOutcome::FailToShow;
    } else {
        return false;
    }
    // Replaces the standing outcomes only; outcomes already queued are still used first.
    for (AdKind k : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) SetOutcome(k, o);
    return true;
}

void AdsSdk::AddCommandLineOption(CommandLine& commandLine) {
    commandLine.AddValueOption("--ads", "fill|nofill|fail",
                               "test adverts: always filled, never filled, or filled but failing to show",
                               [](std::string_view mode) { return SetMode(mode); });
}

void AdsSdk::SetOutcome(AdKind kind, AdOutcome outcome) { S().outcomes[kind] = outcome; }
void AdsSdk::QueueOutcome(AdKind kind, AdOutcome outcome) { S().queued[kind].push_back(outcome); }
void AdsSdk::SetFillRate(double rate) { S().fillRate = std::clamp(rate, 0.0, 1.0); }

bool AdsSdk::PressClose() {
    auto ad = S().showing;
    if (!ad || !ad->isOpen()) return false;
    ad->Close();
    return true;
}

void AdsSdk::FinishCountdown() {
    if (auto ad = S().showing) ad->CompleteCountdown();
}

void AdsSdk::Reset() {
    auto& s = S();
    if (s.showing) s.showing->Destroy();
    // Banners belong to their owners; they stay registered until destroyed.
    auto banners = std::move(s.banners);
    // A fresh State also reseeds the generator, so the same fill rate gives the same sequence of
    // draws after each reset.
    s = State{};
    s.banners = std::move(banners);
}

}  // namespace engine
