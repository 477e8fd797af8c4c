#pragma once
// A bridge to the maker's native sound plugin on Android (a sound pool): sounds loaded once by name (the
// plugin is given the name + ".mp3") and played by the id it gave. Nothing in this app uses it.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/entry/SingerObject.h"

namespace engine {
class JavaObject;
}

class SoundManagerExtends : public SingerObject<SoundManagerExtends> {
public:
    SoundManagerExtends();

    // Loads the sound unless it was loaded before; a file the plugin cannot find is logged.
    void ReloadSound(std::string_view soundName);
    // Plays a loaded sound; a name never loaded is logged.
    void PlaySound(std::string_view soundName, float vol);

private:
    int loadSound(std::string_view soundName);
    void playSound(int soundId, float volume);
    void unloadSound(int soundId);

    std::shared_ptr<engine::JavaObject> currentActivity_;
    std::shared_ptr<engine::JavaObject> soundObj_;
    std::map<std::string, int, std::less<>> dic_;
};
