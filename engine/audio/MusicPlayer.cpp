/*
 * Controls the single SDL_mixer music stream, with the volume kept in AudioState so that it can be
 * set and read while no device is open.
 */
#include "engine/audio/MusicPlayer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioState.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

namespace engine {
namespace {
using detail::AudioState;
}

void MusicPlayer::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    auto& s = AudioState::Get();
    // Saved before the device may open, because AudioDevice::Open hands the stored volume to the
    // mixer.
    SetVolume(volume);
    if (!AudioDevice::OpenIfAsked()) {
        s.musicClip.reset();
        return;
    }
    // Halted before the old clip is let go, as the stream reads that clip's bytes.
    MixerLibrary::Loaded().HaltMusic();
    s.musicClip.reset();
    if (!clip) return;
    Mix_Music* music = clip->music();
    if (!music) return;
    // Mix_PlayMusic counts plays, so 1 is a single pass, where Mix_PlayChannel counts repeats and
    // takes 0.
    if (MixerLibrary::Loaded().PlayMusic(music, loop ? -1 : 1) != 0) {
        LogWarning(Concat("Audio: cannot play music ", clip->name(), ": ", Mix_GetError()));
        return;
    }
    s.musicClip = std::move(clip);
}

void MusicPlayer::Stop() {
    auto& s = AudioState::Get();
    if (s.open) MixerLibrary::Loaded().HaltMusic();
    s.musicClip.reset();
}

void MusicPlayer::SetVolume(float volume) {
    auto& s = AudioState::Get();
    s.musicVolume = Mathf::Clamp01(volume);
    if (s.open) MixerLibrary::Loaded().VolumeMusic(static_cast<int>(s.musicVolume * MIX_MAX_VOLUME + 0.5f));
}

float MusicPlayer::volume() { return AudioState::Get().musicVolume; }

bool MusicPlayer::isPlaying() { return AudioState::Get().open && MixerLibrary::Loaded().PlayingMusic() != 0; }

const std::shared_ptr<AudioClip>& MusicPlayer::clip() { return AudioState::Get().musicClip; }

}  // namespace engine
