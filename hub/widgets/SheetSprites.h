#pragma once
// Every sprite of a packaged sheet by its name ("icons" -> "og_memory" ...), for the buttons and rows that
// pick game icons by the name a catalogue row gives. A missing sheet gives an empty map (logged).

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

class SheetSprites {
public:
    using Map = std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>;

    static Map Load(std::string_view path);
    // The sprite of that name, or none.
    static std::shared_ptr<engine::Sprite> Find(const Map& sprites, std::string_view name);
};
