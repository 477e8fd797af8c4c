#pragma once
// The avatars of the board and party games: the child, parent and robot heads of the sprite-group file
// "chess/spriteGroup_data", in file order, as sprites of the app's sprite catalogue. A computer seat's level
// is the index of its head among the robot heads. The file is read on the first call of anything; a group's
// sprites (and so its sheet) on the first GetHeads of that group.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/SpriteGroupMgr.h"
#include "core/entry/SingerObject.h"

namespace engine {
class Sprite;
}

class ChessHeadMgr : public SingerObject<ChessHeadMgr> {
public:
    enum class HeadType { Child = 0, Robot = 1, Parent = 2 };
    using Heads = std::vector<std::shared_ptr<engine::Sprite>>;

    static constexpr std::string_view resPath = "chess/spriteGroup_data";

    // Its own reader, so the hub's shared one keeps its file.
    SpriteGroupMgr spGroupMgr;
    Heads headChild;
    Heads headRobot;
    Heads headParent;
    bool isInit = false;
    std::array<bool, 3> headsLoaded{};  // by HeadType

    // The group's heads in file order (a name the catalogue lacks is left out, logged); empty for a type
    // outside the three.
    const Heads& GetHeads(HeadType type);
    // The head's sprite from the catalogue; none for an unknown name.
    std::shared_ptr<engine::Sprite> GetHead(std::string_view spName);
    // The index of that robot head, -1 when it is not one.
    int GetRobotIndex(std::string_view spName);
    // A random group (child or parent, or robot too with includeRobot), then a random head of it; empty when
    // that group has none.
    std::string GetRandomHeadSpriteName(bool includeRobot);
    // The names of a group in file order.
    std::vector<std::string> GetHeadNames(HeadType type);

private:
    void Init();
    static std::string_view GroupKey(HeadType type);
    Heads* HeadsOf(HeadType type);
};
