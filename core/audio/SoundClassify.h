#pragma once
// The app's numbered sounds: effects "sound/<n>" and music "sound/bgm<n>".

#include <memory>

namespace engine {
class AudioClip;
}

class SoundClassify {
public:
    enum SeType : int { Click1 = 0, Click2 = 1, Win = 2, Success = 3, Error = 4 };
    enum BGMType : int { BGM1 = 0, BGM2 = 1 };

    // The clip, or none when it is missing.
    static std::shared_ptr<engine::AudioClip> GetSe(SeType seType);
    static std::shared_ptr<engine::AudioClip> GetBGM(BGMType bgmType);
};
