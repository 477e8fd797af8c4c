/*
 * Plays music through one player and effects through a pool of reusable sources, under switches
 * kept in the prefs. The PlaySe overloads lead through the switch test to Play, which takes an
 * idle source and records the channel the mixer gave it. A source counts as playing only while its
 * channel still carries its clip; reuse, stopping and counting all rely on that test. Init must
 * run before music can sound, as hasBgm_ blocks the player until then.
 */
#include "core/audio/SoundManager.h"

#include "core/assets/AssetsManager.h"
#include "core/entry/StartupSteps.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectChannels.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"

namespace {

const bool kRegistered =
    engine::RegisterComponent<SoundManager>([](auto& type) { type.Field("IsOneToggle", &SoundManager::IsOneToggle); });

// Start-up: both switches from the store, one switch for music and effects once the app is wired.
const bool kInitSlot =
    StartupSteps::Fill("SoundManager::Init", [](ProjectEntry&) { SoundManager::inst()->Init(false); });
const bool kOneToggleSlot =
    StartupSteps::Fill("SoundManager.IsOneToggle", [](ProjectEntry&) { SoundManager::inst()->IsOneToggle = true; });

std::string Key(std::string_view suffix) {
    return engine::Application::productName() + std::string(suffix);
}

bool ReadSwitch(std::string_view suffix) {
    return engine::Prefs::GetInt(Key(suffix), 1) == 1;
}

void SaveSwitch(std::string_view suffix, bool on) {
    engine::Prefs::SetInt(Key(suffix), on ? 1 : 0);
}

}  // namespace

void SoundManager::Init(bool isOneToggle) {
    ses_.clear();
    IsOneToggle = isOneToggle;
    isOpenSe_ = ReadSwitch("_IsOpenSe");
    isOpenBGM_ = ReadSwitch("_IsOpenBGM");
    hasBgm_ = true;
    engine::DontDestroyOnLoad(gameObject());
}

void SoundManager::SetIsOpenSe(bool value) {
    isOpenSe_ = value;
    SaveSwitch("_IsOpenSe", value);
    if (IsOneToggle) {
        if (value) {
            // Must follow the change of isOpenSe_, because with one toggle IsOpenBGM reads that
            // field. It starts the last remembered track and volume, or BGM1 at 1.0 when none was
            // set.
            PlayBgm(type_, prevVol_);
        } else {
            StopBgm();
            StopAllSe();
        }
    } else if (!value) {
        StopAllSe();
    }
}

void SoundManager::SetIsOpenBGM(bool value) {
    if (IsOneToggle) {
        // With one toggle the request becomes a change of the effects switch; isOpenBGM_ and its
        // saved value stay as they were.
        SetIsOpenSe(value);
        return;
    }
    isOpenBGM_ = value;
    SaveSwitch("_IsOpenBGM", value);
    if (value) {
        PlayBgm(type_, prevVol_);
    } else {
        StopBgm();
    }
}

void SoundManager::PlayBgm(SoundClassify::BGMType type, float vol) {
    // Remembered before the switch is tested, so a track asked for while music is off starts when
    // the switch is turned on.
    type_ = type;
    prevVol_ = vol;
    if (!IsOpenBGM()) return;
    auto clip = SoundClassify::GetBGM(type);
    if (clip && hasBgm_) engine::MusicPlayer::Play(clip, vol, true);
}

void SoundManager::PlayBgmPrev() {
    PlayBgm(type_, prevVol_);
}

void SoundManager::StopBgm() {
    if (hasBgm_) engine::MusicPlayer::Stop();
}

void SoundManager::PlaySe(SoundClassify::SeType type, bool isLoop) {
    PlaySe(SoundClassify::GetSe(type), isLoop);
}

void SoundManager::PlaySe(std::string_view se, bool isLoop) {
    PlaySe(AssetsManager::inst().Load<engine::AudioClip>(se), isLoop);
}

void SoundManager::PlaySe(std::shared_ptr<engine::AudioClip> ac, bool isLoop) {
    if (!isOpenSe_) return;
    Play(std::move(ac), isLoop);
}

void SoundManager::PlaySeMust(std::shared_ptr<engine::AudioClip> ac, bool isLoop) {
    Play(std::move(ac), isLoop);
}

bool SoundManager::IsPlaying(const Source& source) const {
    // The mixer may have given the channel to another effect since, so a busy channel is not
    // enough: the clip on it must be this source's too.
    return source.channel >= 0 && engine::EffectChannels::isPlaying(source.channel) &&
           engine::EffectChannels::clipOn(source.channel) == source.clip;
}

int SoundManager::playingEffectCount() const {
    int n = 0;
    for (const auto& s : ses_) n += IsPlaying(s) ? 1 : 0;
    return n;
}

void SoundManager::Play(std::shared_ptr<engine::AudioClip> ac, bool isLoop) {
    Source* source = nullptr;
    for (auto& s : ses_) {
        if (!IsPlaying(s)) {
            source = &s;
            break;
        }
    }
    // Growing the vector may move its elements, so pointers into ses_ taken earlier are not valid
    // after this; source takes the new element's address from the call's result.
    if (!source) source = &ses_.emplace_back();
    source->clip = std::move(ac);
    source->loop = isLoop;
    source->channel = engine::EffectChannels::Play(source->clip, isLoop);
    // The mixer hands out a channel only once its last effect ended: no other source plays there any more.
    if (source->channel >= 0)
        for (auto& s : ses_)
            if (&s != source && s.channel == source->channel) s.channel = -1;
}

void SoundManager::Stop(Source& source) {
    // Stops the channel only if it still plays this clip; otherwise another source's effect could
    // be cut off.
    if (IsPlaying(source)) engine::EffectChannels::Stop(source.channel);
    source.channel = -1;
    source.clip.reset();
}

void SoundManager::StopSe(std::string_view path) {
    StopSe(AssetsManager::inst().Load<engine::AudioClip>(path));
}

void SoundManager::StopSe(const std::shared_ptr<engine::AudioClip>& ac) {
    if (!ac) return;
    for (auto& s : ses_)
        if (s.clip == ac && IsPlaying(s)) Stop(s);
}

void SoundManager::StopAllSe() {
    for (auto& s : ses_)
        if (IsPlaying(s)) Stop(s);
}
