#pragma once
// Random picture groups for the picture games (memory, find the pairs, matching, sudoku) from
// "match/spriteGroup_data". Each window calls OnShow when it opens and OnDestroy when it is destroyed; in
// between ResetGroup picks a group and ResetCopy deals its names: the first deal after OnShow in file order,
// each later one in the order shuffled by the deal before.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/SpriteGroupMgr.h"
#include "core/entry/SingerObject.h"

class OtherGameGroupMgr : public SingerObject<OtherGameGroupMgr> {
public:
    static constexpr std::string_view kGroupFile = "match/spriteGroup_data";

    // Taken from the plain-object pool by OnShow, given back by OnDestroy.
    std::shared_ptr<SpriteGroupMgr> spGroupMgr;
    std::vector<std::string> groups;
    std::string cur_group;

    // Loads the file (once per manager), unshuffled working copies of every group, the group keys.
    void OnShow();
    // A group key picked uniformly at random; nothing without groups.
    void ResetGroup();
    // The current group's working copy, which is then replaced by a newly shuffled copy.
    std::vector<std::string> ResetCopy();
    // The manager back to the pool, forgotten.
    void OnDestroy();
};
