#pragma once
// One sprite from a sheet by name, without a catalogue. Loads the sheet's sprite list on every call: for
// single pictures only (the catalogue keeps what it has loaded).

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

class SpriteAtlaTool {
public:
    // None for an empty path or name (logged) or a sheet without that sprite.
    static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path, std::string_view name);
};
