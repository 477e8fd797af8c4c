/*
 * Plays clips on mixer channels, with channelClips in AudioState recording both what each channel
 * holds and how many channels exist. Play opens a requested device, decodes the clip, finds a
 * channel and stores the clip there. The stop calls only halt the channel; releasing the clip and
 * raising the finished event follow in AudioDevice::Poll. The list is empty while the device is
 * closed, so the range check also keeps the mixer from being called then.
 */
#include "engine/audio/EffectChannels.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioState.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

namespace engine {
namespace {

using detail::AudioState;

// Rounds to the nearest mixer step: with MIX_MAX_VOLUME at 128, 0.7 gives 89.6 + 0.5, cut to 90.
int ToMixVolume(float volume) { return static_cast<int>(Mathf::Clamp01(volume) * MIX_MAX_VOLUME + 0.5f); }

bool Valid(int channel) {
    return channel >= 0 && channel < static_cast<int>(AudioState::Get().channelClips.size());
}

int FirstFreeChannel() {
    auto& s = AudioState::Get();
    int count = static_cast<int>(s.channelClips.size());
    for (int c = 0; c < count; ++c) {
        if (!MixerLibrary::Loaded().Playing(c)) return c;
    }
    if (count >= EffectChannels::kMaxChannels) return -1;
    // Doubles the pool up to the cap: with 16 channels busy it asks for 32 and returns 16, the
    // first new one.
    int grown = MixerLibrary::Loaded().AllocateChannels(std::min(count * 2, EffectChannels::kMaxChannels));
    s.channelClips.resize(static_cast<std::size_t>(grown));
    return grown > count ? count : -1;
}

}  // namespace

int EffectChannels::Play(std::shared_ptr<AudioClip> clip, bool loop, float volume) {
    auto& s = AudioState::Get();
    if (!clip || !AudioDevice::OpenIfAsked()) return -1;
    Mix_Chunk* chunk = clip->chunk();
    if (!chunk) return -1;
    int channel = FirstFreeChannel();
    if (channel < 0) {
        LogWarning(Concat("Audio: all ", kMaxChannels, " effect channels busy; ", clip->name(), " not played"));
        return -1;
    }
    // Set before the start, since a channel keeps its previous effect's volume and the first
    // samples would sound at it.
    MixerLibrary::Loaded().Volume(channel, ToMixVolume(volume));
    channel = MixerLibrary::Loaded().PlayChannel(channel, chunk, loop ? -1 : 0);
    if (channel < 0) {
        LogWarning(Concat("Audio: cannot play ", clip->name(), ": ", Mix_GetError()));
        return -1;
    }
    // Stored before started() is raised, so that clipOn answers inside the handlers. It replaces
    // any clip an ended effect left there before the next Poll.
    s.channelClips[static_cast<std::size_t>(channel)] = std::move(clip);
    started().Invoke(channel);
    return channel;
}

void EffectChannels::Stop(int channel) {
    if (Valid(channel)) MixerLibrary::Loaded().HaltChannel(channel);
}

int EffectChannels::StopClip(const AudioClip* clip) {
    if (!clip) return 0;
    auto& s = AudioState::Get();
    int stopped = 0;
    for (int c = 0; c < static_cast<int>(s.channelClips.size()); ++c) {
        // An ended channel holds its clip until Poll, so the clip alone does not prove that it
        // still plays.
        if (s.channelClips[static_cast<std::size_t>(c)].get() == clip && MixerLibrary::Loaded().Playing(c)) {
            MixerLibrary::Loaded().HaltChannel(c);
            ++stopped;
        }
    }
    return stopped;
}

void EffectChannels::StopAll() {
    if (AudioState::Get().open) MixerLibrary::Loaded().HaltChannel(-1);
}

void EffectChannels::SetVolume(int channel, float volume) {
    if (Valid(channel)) MixerLibrary::Loaded().Volume(channel, ToMixVolume(volume));
}

float EffectChannels::volume(int channel) {
    if (!Valid(channel)) return 0.0f;
    return static_cast<float>(MixerLibrary::Loaded().Volume(channel, -1)) / MIX_MAX_VOLUME;
}

bool EffectChannels::isPlaying(int channel) { return Valid(channel) && MixerLibrary::Loaded().Playing(channel); }

std::shared_ptr<AudioClip> EffectChannels::clipOn(int channel) {
    if (!isPlaying(channel)) return nullptr;
    return AudioState::Get().channelClips[static_cast<std::size_t>(channel)];
}

int EffectChannels::channelCount() { return static_cast<int>(AudioState::Get().channelClips.size()); }

int EffectChannels::playingCount() { return AudioState::Get().open ? MixerLibrary::Loaded().Playing(-1) : 0; }

Event<int>& EffectChannels::started() {
    static Event<int> event;
    return event;
}

Event<int>& EffectChannels::finished() {
    static Event<int> event;
    return event;
}

}  // namespace engine
