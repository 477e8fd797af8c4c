#pragma once
// One row of a sprite catalogue file ({"sps": [rows]}): a picture name, the sheet it is cut from and a
// group label. sp caches the resolved sprite; files never carry it.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

struct SpriteData {
    std::string path;  // resource path of the sprite sheet
    std::string name;  // the sprite's name in the sheet, and the row's key
    std::string g;     // group label
    std::shared_ptr<engine::Sprite> sp;
};

struct SpriteDatas {
    std::vector<SpriteData> sps;
};
