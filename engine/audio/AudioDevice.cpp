/*
 * Opens, polls and closes the SDL_mixer output through MixerLibrary's function table, keeping its
 * state in the single AudioState shared with the effects and the music. Opening may be put off:
 * OpenOnFirstUse records the request, and the next OpenIfAsked, from a play or a frame, carries it
 * out. While the device is open, the mixer's callback queues the numbers of ended channels, and
 * Poll turns them into finished events.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioState.h"
#include "engine/audio/EffectChannels.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Log.h"

namespace engine {

namespace detail {
AudioState& AudioState::Get() {
    static AudioState state;
    return state;
}
}  // namespace detail

namespace {

using detail::AudioState;

// Runs on SDL's audio thread (or inside Mix_HaltChannel): only queue the channel.
void SDLCALL OnChannelFinished(int channel) {
    auto& s = AudioState::Get();
    std::lock_guard lock(s.finishedMutex);
    s.finishedChannels.push_back(channel);
}

// The dummy driver sleeps one buffer at a time and closing waits for that sleep, so a short buffer keeps
// headless start-up and shutdown quick; a real device gets a buffer that never underruns.
bool TryOpen(const MixerApi& mix, std::string& error, int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (mix.OpenAudio(AudioDevice::kFrequency, AUDIO_S16SYS, 2, bufferFrames) != 0) {
        // Read before the subsystem is shut down, which could replace the message. Quitting gives
        // back the reference taken above, so a failed try leaves nothing for Close to undo.
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void UseDummyDriver() {
    // The hint must be set before SDL_InitSubSystem, which picks the driver; override priority
    // beats an SDL_AUDIODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

}  // namespace

bool AudioDevice::Open(bool headless) {
    auto& s = AudioState::Get();
    if (s.open) return true;
    const MixerApi* mix = MixerLibrary::Api();
    if (!mix) return false;  // logged by the library
    if (headless) UseDummyDriver();
    std::string error;
    bool opened = TryOpen(*mix, error, headless ? 256 : 1024);
    if (!opened && !headless) {
        if (!s.warnedFallback) {
            LogWarning(Concat("Audio: no sound device (", error, "); using the dummy driver"));
            s.warnedFallback = true;
        }
        UseDummyDriver();
        opened = TryOpen(*mix, error, 256);
    }
    if (!opened) {
        LogError(Concat("Audio: cannot open the dummy driver either (", error, "); playing nothing"));
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    s.driver = driver ? driver : "";
    s.dummy = s.driver == "dummy";
    s.open = true;
    if ((mix->Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) LogWarning(Concat("Audio: no OGG decoder: ", Mix_GetError()));
    int channels = mix->AllocateChannels(kInitialChannels);
    s.channelClips.assign(static_cast<std::size_t>(channels), nullptr);
    mix->ChannelFinished(OnChannelFinished);
    mix->VolumeMusic(static_cast<int>(s.musicVolume * MIX_MAX_VOLUME));
    return true;
}

void AudioDevice::OpenOnFirstUse(bool headless) {
    auto& s = AudioState::Get();
    if (s.open) return;
    s.openAsked = true;
    s.openAskedHeadless = headless;
}

bool AudioDevice::OpenIfAsked() {
    auto& s = AudioState::Get();
    if (s.openAsked) {
        // Cleared before the try, so a failed open is not repeated, with its logging, every frame.
        s.openAsked = false;
        Open(s.openAskedHeadless);
    }
    return s.open;
}

void AudioDevice::Close() {
    auto& s = AudioState::Get();
    s.openAsked = false;
    if (!s.open) return;
    const MixerApi& mix = MixerLibrary::Loaded();
    // Unhooked first, so that halting queues no finished signals; everything is halted before the
    // clips are released below.
    mix.ChannelFinished(nullptr);
    mix.HaltChannel(-1);
    mix.HaltMusic();
    mix.CloseAudio();
    mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    s.open = false;
    s.dummy = false;
    s.driver.clear();
    s.channelClips.clear();
    s.musicClip.reset();
    std::lock_guard lock(s.finishedMutex);
    s.finishedChannels.clear();
}

bool AudioDevice::isOpen() {
    return AudioState::Get().open;
}
bool AudioDevice::isDummy() {
    return AudioState::Get().dummy;
}
const std::string& AudioDevice::driverName() {
    return AudioState::Get().driver;
}

void AudioDevice::Poll() {
    auto& s = AudioState::Get();
    std::vector<int> channels;
    {
        std::lock_guard lock(s.finishedMutex);
        if (s.finishedChannels.empty()) return;
        // Taken out under the lock but handled after it: a handler that stops a channel makes
        // Mix_HaltChannel run OnChannelFinished, which locks this same mutex.
        channels.swap(s.finishedChannels);
    }
    for (int channel : channels) {
        // A handler may have closed the device, which empties channelClips; the remaining numbers
        // then fail here, before the mixer is asked.
        if (channel < 0 || channel >= static_cast<int>(s.channelClips.size())) continue;
        if (MixerLibrary::Loaded().Playing(channel)) continue;  // restarted since: the earlier effect's end is moot
        // A channel can be queued twice between polls, say [3, 3]: the first entry releases the
        // clip and signals, the second finds the slot empty.
        if (!s.channelClips[static_cast<std::size_t>(channel)]) continue;
        s.channelClips[static_cast<std::size_t>(channel)].reset();
        EffectChannels::finished().Invoke(channel);
    }
}

}  // namespace engine
