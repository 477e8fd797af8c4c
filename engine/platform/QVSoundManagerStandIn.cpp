/*
 * Serves the plugin's Java calls by method name: loading turns a sound name into a clip stored
 * under an integer id, and playing or unloading takes that id. Call unpacks the arguments and
 * hands them to the typed methods. The sound folder is shared by all instances, while clips and
 * ids belong to each instance.
 */
#include "engine/platform/QVSoundManagerStandIn.h"

#include <filesystem>

#include "engine/audio/EffectChannels.h"
#include "engine/base/Log.h"
#include "engine/platform/JavaClassRegistry.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

// The file a plugin sound name refers to, or empty.
std::string Resolve(const std::string& name) {
    if (name.empty()) return {};
    std::filesystem::path folder = Folder().empty() ? Resources::root() : std::filesystem::path(Folder());
    std::filesystem::path path = folder / name;
    std::error_code ec;
    // The name as given wins; otherwise the ending is swapped, so click.mp3 is tried as click.ogg
    // and then click.wav.
    if (std::filesystem::is_regular_file(path, ec)) return path.string();
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path other = path;
        other.replace_extension(ext);
        if (std::filesystem::is_regular_file(other, ec)) return other.string();
    }
    return {};
}

}  // namespace

void QVSoundManagerStandIn::SetSoundFolder(std::string folder) { Folder() = std::move(folder); }
const std::string& QVSoundManagerStandIn::soundFolder() { return Folder(); }

std::optional<JavaValue> QVSoundManagerStandIn::Call(JavaObject&, std::string_view method,
                                                     const std::vector<JavaValue>& args) {
    // A missing argument becomes a none value and reads as the default, so loadSound without a
    // name returns -1.
    auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : JavaValue{}; };
    if (method == "loadSound") return JavaValue(LoadSound(arg(0).asString()));
    if (method == "playSound") {
        PlaySound(arg(0).asInt(), arg(1).asFloat());
        return JavaValue{};
    }
    if (method == "unloadSound") {
        UnloadSound(arg(0).asInt());
        return JavaValue{};
    }
    // No value means the method is unknown here, unlike the none value that the void methods
    // return.
    return std::nullopt;
}

int QVSoundManagerStandIn::LoadSound(const std::string& name) {
    std::string path = Resolve(name);
    if (path.empty()) return -1;
    auto clip = AudioClip::LoadFile(path);
    if (!clip) return -1;
    // Ids are not reused after an unload, so a stale id finds nothing rather than another sound.
    int id = nextId_++;
    sounds_.emplace(id, std::move(clip));
    return id;
}

void QVSoundManagerStandIn::PlaySound(int id, float volume) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) {
        LogWarning(Concat("QVSoundManager: no sound with id ", id));
        return;
    }
    EffectChannels::Play(it->second, false, volume);
}

void QVSoundManagerStandIn::UnloadSound(int id) { sounds_.erase(id); }

void RegisterQVSoundManagerStandIn() {
    JavaClassStandIn plugin;
    // Made with (maximum streams, activity); the desktop needs neither.
    plugin.construct = [](const std::vector<JavaValue>&) -> std::unique_ptr<JavaStandIn> {
        return std::make_unique<QVSoundManagerStandIn>();
    };
    JavaClassRegistry::Register(QVSoundManagerStandIn::kClassName, std::move(plugin));
}

}  // namespace engine
