/*
 * Turns head groups into names and names into sprites: the group reader supplies the names, the
 * sprite catalogue the pictures. The name and single-head lookups go through Init, which reads the
 * group file once. GetHeads fills a group's list on the first request and returns that same list
 * afterwards, while the robot index and the random pick work on names alone.
 */
#include "games/board/seats/ChessHeadMgr.h"

#include "core/assets/SpriteDataMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

void ChessHeadMgr::Init() {
    if (isInit) return;
    // Set before the read, so a failed read is not tried again.
    isInit = true;
    spGroupMgr.Init(resPath, true);
    spGroupMgr.ResetCopy(false);
}

std::string_view ChessHeadMgr::GroupKey(HeadType type) {
    switch (type) {
        case HeadType::Child:
            return "child";
        case HeadType::Robot:
            return "robot";
        case HeadType::Parent:
            return "parent";
    }
    return {};
}

ChessHeadMgr::Heads* ChessHeadMgr::HeadsOf(HeadType type) {
    switch (type) {
        case HeadType::Child:
            return &headChild;
        case HeadType::Robot:
            return &headRobot;
        case HeadType::Parent:
            return &headParent;
    }
    return nullptr;
}

std::vector<std::string> ChessHeadMgr::GetHeadNames(HeadType type) {
    Init();
    const std::vector<std::string>* names = spGroupMgr.GetGroup(GroupKey(type));
    return names ? *names : std::vector<std::string>{};
}

const ChessHeadMgr::Heads& ChessHeadMgr::GetHeads(HeadType type) {
    static const Heads kNone;
    Heads* heads = HeadsOf(type);
    // This check also protects headsLoaded, whose three entries are indexed by the type.
    if (!heads) {
        engine::LogError(engine::Concat("ChessHeadMgr: no head group of type ", static_cast<int>(type)));
        return kNone;
    }
    // Each group's sheet is decoded when that group is first asked for, not with the file.
    bool& loaded = headsLoaded[static_cast<std::size_t>(type)];
    if (loaded) return *heads;
    // Marked before the loop, so a missing sprite is logged once and not looked up again on later
    // calls.
    loaded = true;
    for (const std::string& name : GetHeadNames(type)) {
        if (auto sprite = SpriteDataMgr::inst().GetSprite(name)) {
            heads->push_back(std::move(sprite));
        } else {
            // Leaving a name out shifts the later heads: if the second of three names has no
            // sprite, the third head sits at index 1 here but at 2 in GetHeadNames and
            // GetRobotIndex.
            engine::LogError(engine::Concat("ChessHeadMgr: no sprite for the head \"", name, "\""));
        }
    }
    return *heads;
}

std::shared_ptr<engine::Sprite> ChessHeadMgr::GetHead(std::string_view spName) {
    Init();
    if (spName.empty()) return nullptr;
    return SpriteDataMgr::inst().GetSprite(spName);
}

int ChessHeadMgr::GetRobotIndex(std::string_view spName) {
    const std::vector<std::string> robots = GetHeadNames(HeadType::Robot);
    for (std::size_t i = 0; i < robots.size(); ++i)
        if (robots[i] == spName) return static_cast<int>(i);
    return -1;
}

std::string ChessHeadMgr::GetRandomHeadSpriteName(bool includeRobot) {
    const int r = engine::Random::Range(0, includeRobot ? 3 : 2);
    // The draw is not the enum value: 1 means Parent here, while HeadType 1 is Robot. Without
    // robots the draw is 0 or 1, so Robot cannot come up. Groups are equally likely, not heads, so
    // a head in a small group is drawn more often.
    const HeadType type = r == 0 ? HeadType::Child : r == 1 ? HeadType::Parent : HeadType::Robot;
    const std::vector<std::string> names = GetHeadNames(type);
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}
