#pragma once
// Internal: state shared by the device, the music stream and the effect channels.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::detail {

struct AudioState {
    bool open = false;
    bool dummy = false;
    bool warnedFallback = false;
    bool openAsked = false;  // by OpenOnFirstUse, until the first use
    bool openAskedHeadless = false;
    std::string driver;

    // Per mixer channel: the clip last started there (kept alive while it may play).
    std::vector<std::shared_ptr<AudioClip>> channelClips;

    std::shared_ptr<AudioClip> musicClip;
    float musicVolume = 1.0f;

    // Filled by SDL_mixer's audio thread, drained on the main thread.
    std::mutex finishedMutex;
    std::vector<int> finishedChannels;

    static AudioState& Get();
};

}  // namespace engine::detail
