#pragma once
// Music and sound effects under the user's sound switches. Effects play on effect sources that are reused:
// a new source is made only when every existing one is busy, so the sources number the most effects that
// ever played at once. One looping music source. The switches are saved under the product name followed by
// "_IsOpenSe" and "_IsOpenBGM" (1 on; absent reads on, anything but 1 off). With IsOneToggle the effects
// switch governs the music too.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/SingerMonoObject.h"
#include "core/audio/SoundClassify.h"

namespace engine {
class AudioClip;
}

class SoundManager : public SingerMonoObject<SoundManager> {
    ENGINE_COMPONENT(SoundManager)

public:
    bool IsOneToggle = false;

    // Reads the switches and makes the music source; keeps the manager across scene loads. Plays nothing.
    void Init(bool isOneToggle);

    bool IsOpenSe() const { return isOpenSe_; }
    void SetIsOpenSe(bool value);
    bool IsOpenBGM() const { return IsOneToggle ? isOpenSe_ : isOpenBGM_; }
    void SetIsOpenBGM(bool value);

    // Nothing while the effects switch is off; a missing clip takes a source and plays nothing.
    void PlaySe(SoundClassify::SeType type, bool isLoop = false);
    void PlaySe(std::string_view se, bool isLoop = false);
    void PlaySe(std::shared_ptr<engine::AudioClip> ac, bool isLoop = false);
    // Plays whatever the switch says (spoken words).
    void PlaySeMust(std::shared_ptr<engine::AudioClip> ac, bool isLoop = false);

    // Remembers the track and volume; plays it (from the start) only while music is on.
    void PlayBgm(SoundClassify::BGMType type, float vol);
    void StopBgm();

    // Stops every playing source of that clip and clears it.
    void StopSe(std::string_view path);
    void StopSe(const std::shared_ptr<engine::AudioClip>& ac);
    void StopAllSe();

    // The effect sources made so far, and how many of them play now.
    int effectSourceCount() const { return static_cast<int>(ses_.size()); }
    int playingEffectCount() const;

private:
    // An effect source: the clip handed to it and the mixer channel it plays on (-1 when it plays nothing).
    struct Source {
        std::shared_ptr<engine::AudioClip> clip;
        bool loop = false;
        int channel = -1;
    };

    bool IsPlaying(const Source& source) const;
    void Play(std::shared_ptr<engine::AudioClip> ac, bool isLoop);
    void PlayBgmPrev();
    void Stop(Source& source);

    bool isOpenSe_ = true;
    bool isOpenBGM_ = true;
    bool hasBgm_ = false;  // the music source exists once Init ran
    std::vector<Source> ses_;
    float prevVol_ = 1.0f;
    SoundClassify::BGMType type_ = SoundClassify::BGM1;
};
