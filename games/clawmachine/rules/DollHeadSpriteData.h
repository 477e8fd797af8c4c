#pragma once
// The claw-head picture of a skin, read from the skin row's `ext` {"path": ..., "sp": ...}.

#include <string>

struct DollHeadSpriteData {
    std::string path;  // sprite sheet path
    std::string sp;    // sprite name inside the sheet
};
