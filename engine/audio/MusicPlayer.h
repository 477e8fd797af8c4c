#pragma once
// The one music stream: a new Play replaces what plays.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class MusicPlayer {
public:
    // Starts `clip` from the beginning (a clip already playing restarts). Null or undecodable: stops the music.
    static void Play(std::shared_ptr<AudioClip> clip, float volume = 1.0f, bool loop = true);
    static void Stop();
    // 0 to 1; applies to the stream now and to later plays.
    static void SetVolume(float volume);
    static float volume();
    static bool isPlaying();
    static const std::shared_ptr<AudioClip>& clip();
};

}  // namespace engine
