#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <fstream>
#include <iterator>

#include "engine/audio/AudioState.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogWarning(Concat("Audio: no clip at ", path));
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        LogWarning(Concat("Audio: empty clip ", path));
        return nullptr;
    }
    return FromBytes(path, std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<unsigned char> bytes) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(bytes)));
    clip->chunk();  // decode now when a device is open, so a bad file is reported at load
    return clip;
}

AudioClip::AudioClip(std::string name, std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {
    SetName(std::move(name));
}

AudioClip::~AudioClip() {
    // Freeing halts any channel or stream still using the data.
    if (music_) MixerLibrary::Loaded().FreeMusic(music_);
    if (chunk_) MixerLibrary::Loaded().FreeChunk(chunk_);
}

float AudioClip::length() const {
    if (!chunk_) return 0.0f;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!MixerLibrary::Loaded().QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return 0.0f;
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<float>(chunk_->alen) / static_cast<float>(bytesPerSample * channels * frequency);
}

Mix_Chunk* AudioClip::chunk() {
    if (chunk_ || chunkFailed_ || !detail::AudioState::Get().open) return chunk_;
    chunk_ = MixerLibrary::Loaded().LoadWAV_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
    if (!chunk_) {
        chunkFailed_ = true;
        LogWarning(Concat("Audio: cannot decode ", name(), ": ", Mix_GetError()));
    }
    return chunk_;
}

_Mix_Music* AudioClip::music() {
    if (music_ || musicFailed_ || !detail::AudioState::Get().open) return music_;
    music_ = MixerLibrary::Loaded().LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
    if (!music_) {
        musicFailed_ = true;
        LogWarning(Concat("Audio: cannot stream ", name(), ": ", Mix_GetError()));
    }
    return music_;
}

namespace {

// Packaged clips by path without extension ("se/click", "sound/bgm0").
const bool kClipLoader = [] {
    Resources::RegisterLoader(AudioClip::kAssetType, [](std::string_view path) -> std::shared_ptr<Asset> {
        auto file = Resources::Locate(path, {".ogg", ".wav", ".mp3"});
        if (file.empty()) return nullptr;
        return AudioClip::LoadFile(file.string());
    });
    return true;
}();

}  // namespace

}  // namespace engine
