#pragma once
// The ads SDK stand-in as the advert tests drive and read it: back to its defaults, what the app asked of it
// (adCalls), and frames enough for it to answer.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AdsSdk.h"
#include "engine/platform/StandInRecord.h"
#include "engine/platform/StandInScheduler.h"
#include "engine/testing/Harness.h"

struct StandInAds {
    static void Reset() {
        engine::AdsSdk::Reset();
        engine::StandInScheduler::Reset();
        engine::StandInRecord::Get().Clear();
    }
    static const std::vector<std::string>& Calls() { return engine::StandInRecord::Get().adCalls; }
    // How many recorded SDK calls begin with prefix ("interstitial.show", "rewarded.load").
    static int Count(std::string_view prefix) {
        const auto& calls = Calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); }));
    }
    // Frames enough for the stand-in to answer what was asked before.
    static void Answer(engine::testing::Harness& harness) {
        harness.Step(engine::StandInScheduler::answerFrames() + 1);
    }
};
