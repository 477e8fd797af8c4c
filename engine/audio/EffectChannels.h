#pragma once
// Sound effects on a pool of mixer channels. A play takes the first free channel; when all are busy the pool
// grows, up to kMaxChannels. Channel numbers identify a playing effect until it ends.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"

namespace engine {

class EffectChannels {
public:
    static constexpr int kMaxChannels = 256;

    // The channel it plays on, or -1 when nothing plays (null clip, no device, pool exhausted).
    static int Play(std::shared_ptr<AudioClip> clip, bool loop = false, float volume = 1.0f);
    static void Stop(int channel);
    // Stops every channel playing `clip`; returns how many.
    static int StopClip(const AudioClip* clip);
    static void StopAll();
    static void SetVolume(int channel, float volume);
    static float volume(int channel);

    static bool isPlaying(int channel);
    // The clip last started on the channel while it plays, else null.
    static std::shared_ptr<AudioClip> clipOn(int channel);
    static int channelCount();
    static int playingCount();

    // Raised on the calling (main) thread as an effect starts on a channel: clipOn(channel) is its clip.
    static Event<int>& started();
    // Raised from AudioDevice::Poll on the main thread when a channel's effect ended or was stopped.
    // A channel that started again before the signal is delivered reports nothing for the earlier effect.
    static Event<int>& finished();
};

}  // namespace engine
