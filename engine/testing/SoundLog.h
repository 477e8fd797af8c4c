#pragma once
// Notes every sound effect started while it lives, by resource path, oldest first. Tests ask what a step
// played, not what still plays: the headless mixer plays in real time, so whether an effect is still audible
// when a test looks (or whether another one ended meanwhile) depends on the wall clock.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectChannels.h"

namespace engine::testing {

class SoundLog {
public:
    SoundLog() {
        token_ = EffectChannels::started().Add([this](int channel) {
            if (auto clip = EffectChannels::clipOn(channel)) started_.push_back(clip->path());
        });
    }
    ~SoundLog() { EffectChannels::started().Remove(token_); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    // The paths started since the last look, which forgets them.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(started_);
        return out;
    }
    // Whether path started since the last look (which forgets every start).
    bool Played(std::string_view path) {
        const std::vector<std::string> all = Take();
        return std::find(all.begin(), all.end(), path) != all.end();
    }

private:
    int token_ = 0;
    std::vector<std::string> started_;
};

}  // namespace engine::testing
