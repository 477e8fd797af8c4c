#pragma once
// Named lists of picture names with working copies that can be shuffled, so a game can substitute one
// group's pictures for another fixed random choice of the same group. The singleton serves the hub; games
// may make their own instances.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/OrderedDict.h"
#include "core/entry/SingerObject.h"

class SpriteGroupMgr : public SingerObject<SpriteGroupMgr> {
public:
    // Loads the group file unless it is the one loaded last (force reloads it). The working copies stay.
    void Init(std::string_view _path, bool forceInitNoCareSame = false);
    // New working copies of the given groups (every loaded one when keys is none), shuffled with isRandom.
    // Keys without a loaded group keep their copy.
    void ResetCopy(bool isRandom, const std::vector<std::string>* keys = nullptr);
    // The name at the loaded group's index where spName first stands in the working copy; spName itself
    // when the group has no copy or the copy lacks the name.
    std::string GetSpriteName(std::string_view spName, std::string_view group) const;
    // Keys of the working copies, in the order they were first made.
    std::vector<std::string> GetAllKeys() const;
    // The working copy itself (changes to it stay), or null.
    std::vector<std::string>* GetGroup(std::string_view group);

    const std::string& path() const { return path_; }

private:
    using Names = std::shared_ptr<std::vector<std::string>>;
    OrderedDict<std::string, Names> groups_;
    OrderedDict<std::string, Names> groupsCopy_;
    std::string path_;
};
