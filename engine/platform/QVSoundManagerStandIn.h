#pragma once
// Desktop stand-in for the maker's native sound plugin: loads a sound file to an id (-1 when there is no
// such file), plays an id at a volume on the effect channels, unloads an id. The plugin is handed ".mp3"
// names; the desktop's packaged sounds are OGG or WAV, so the same name with those endings is tried too.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/platform/JavaStandIn.h"

namespace engine {

class QVSoundManagerStandIn : public JavaStandIn {
public:
    static constexpr const char* kClassName = "com.quorvane.orielplugin.QVSoundManager";

    // The folder sound names are relative to (the content folder when empty).
    static void SetSoundFolder(std::string folder);
    static const std::string& soundFolder();

    std::optional<JavaValue> Call(JavaObject& self, std::string_view method,
                                  const std::vector<JavaValue>& args) override;

    int LoadSound(const std::string& name);
    void PlaySound(int id, float volume);
    void UnloadSound(int id);
    std::size_t loadedCount() const { return sounds_.size(); }

private:
    std::map<int, std::shared_ptr<AudioClip>> sounds_;
    int nextId_ = 1;
};

}  // namespace engine
