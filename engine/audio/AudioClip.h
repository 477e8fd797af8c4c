#pragma once
// A sound loaded from a file (OGG or WAV), or by resource path through Resources::Load<AudioClip>("se/click").
// Shared: the effect channels and the music stream keep the clip they play alive. Decoding waits for the
// audio device, so clips may be loaded before it opens.

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioClip final : public Asset {
public:
    static constexpr std::string_view kAssetType = "AudioClip";

    // Null, with a logged warning, when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    // From bytes already in memory; `name` names the clip in logs.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<unsigned char> bytes);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Seconds; 0 until the clip has been decoded against an open device (or when it cannot be decoded).
    float length() const;

    // The decoded sample, or null when it cannot be decoded (logged once) or no device is open.
    Mix_Chunk* chunk();
    // The clip as a music stream over the same bytes, or null as above.
    _Mix_Music* music();

private:
    AudioClip(std::string name, std::vector<unsigned char> bytes);

    std::vector<unsigned char> bytes_;
    Mix_Chunk* chunk_ = nullptr;
    _Mix_Music* music_ = nullptr;
    bool chunkFailed_ = false;
    bool musicFailed_ = false;
};

}  // namespace engine
