/*
 * Forwards sound calls to a Java plugin object and remembers, by name, the ids it returned.
 * ReloadSound must have succeeded for a name before PlaySound can play it, since PlaySound loads
 * nothing itself.
 */
#include "core/audio/SoundManagerExtends.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaObject.h"

namespace {
constexpr const char* kPluginClass = "com.quorvane.orielplugin.QVSoundManager";
constexpr const char* kNotFound = "找不到对应音频,soundName=";
}  // namespace

SoundManagerExtends::SoundManagerExtends() : currentActivity_(engine::JavaObject::CurrentActivity()) {
    // The plugin's first argument (5) is its own setting.
    soundObj_ = engine::JavaObject::New(kPluginClass, {5, currentActivity_});
}

void SoundManagerExtends::ReloadSound(std::string_view soundName) {
    if (dic_.find(soundName) != dic_.end()) return;
    int id = loadSound(soundName);
    if (id == -1) {
        engine::LogError(engine::Concat(kNotFound, soundName));
        return;
    }
    dic_.emplace(std::string(soundName), id);
}

void SoundManagerExtends::PlaySound(std::string_view soundName, float vol) {
    auto it = dic_.find(soundName);
    if (it == dic_.end()) {
        engine::LogError(engine::Concat(kNotFound, soundName));
        return;
    }
    playSound(it->second, vol);
}

int SoundManagerExtends::loadSound(std::string_view soundName) {
    // Without a plugin object the load counts as failed: -1 makes ReloadSound log the name and
    // store nothing, so a later call tries again.
    if (!soundObj_) return -1;
    engine::JavaValue id = soundObj_->Call("loadSound", {std::string(soundName) + ".mp3"});
    // A call that returns no value becomes the same -1 that marks a failed load.
    return id.isNone() ? -1 : id.asInt();
}

void SoundManagerExtends::playSound(int soundId, float volume) {
    if (soundObj_) soundObj_->Call("playSound", {soundId, volume});
}

void SoundManagerExtends::unloadSound(int soundId) {
    if (soundObj_) soundObj_->Call("unloadSound", {soundId});
}
