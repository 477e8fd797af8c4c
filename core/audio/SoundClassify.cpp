/*
 * Builds a clip's resource path from the enum's number, so Win loads "sound/2" and BGM2
 * "sound/bgm1"; renumbering an enum value changes the file it loads.
 */
#include "core/audio/SoundClassify.h"

#include <string>

#include "core/assets/AssetsManager.h"
#include "engine/audio/AudioClip.h"

std::shared_ptr<engine::AudioClip> SoundClassify::GetSe(SeType seType) {
    return AssetsManager::inst().Load<engine::AudioClip>("sound/" + std::to_string(static_cast<int>(seType)));
}

std::shared_ptr<engine::AudioClip> SoundClassify::GetBGM(BGMType bgmType) {
    return AssetsManager::inst().Load<engine::AudioClip>("sound/bgm" + std::to_string(static_cast<int>(bgmType)));
}
