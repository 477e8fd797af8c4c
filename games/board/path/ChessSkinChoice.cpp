#include "games/board/path/ChessSkinChoice.h"

#include <string>

#include "engine/base/Log.h"
#include "hub/skins/OtherGameSkinMgr.h"

const ChessSkinGroupData* ChessSkinChoice::Current(const std::vector<ChessSkinGroupData>& groups,
                                                   std::string_view key) {
    if (groups.empty()) return nullptr;
    const int saved = OtherGameSkinMgr::inst().GetSkin(key);
    if (saved < 0 || static_cast<std::size_t>(saved) >= groups.size()) {
        engine::LogError("ChessSkinChoice: skin " + std::to_string(saved) + " under " + std::string(key) +
                         " is not one of " + std::to_string(groups.size()) + " groups; drawing the first");
        return &groups.front();
    }
    return &groups[static_cast<std::size_t>(saved)];
}
