#pragma once
// The English words and word groups. Words of one (type, small_type) that stand together within their type
// in the word table form one group's data (a pair met again later forms another); the group key of a pair is
// type * 1000 + small_type. Groups unlocked by payment or video are saved as an integer list under
// "UNLOCK_EN_WORD_KEY", in unlock order. groupList is kept sorted: unlocked groups first, then by sort, type
// and small_type, so a list position (GetGroupByIdx) can name another group after an unlock.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "core/table/EnglishWords.h"
#include "core/table/EnglishWordsGroup.h"
#include "engine/base/Event.h"
#include "games/english/data/EnglishWordGroupData.h"

class EnglishWordMgr : public SingerObject<EnglishWordMgr> {
public:
    using GroupPtr = std::shared_ptr<EnglishWordsGroup>;
    using WordPtr = std::shared_ptr<EnglishWords>;
    static constexpr std::string_view kUnlockKey = "UNLOCK_EN_WORD_KEY";

    static int GroupKey(int type, int smallType) { return type * 1000 + smallType; }

    // The id of a group just unlocked.
    engine::Event<int> OnUnlockGroup;
    std::vector<int> unlockGroups;
    std::vector<GroupPtr> groupList;
    std::map<int, GroupPtr> groupDic;      // group key -> row
    std::map<int, GroupPtr> groupDicById;  // id -> row
    // Word type -> its words in table order; types in order of first appearance in classiesTypes.
    std::map<int, std::vector<WordPtr>> classies;
    std::vector<int> classiesTypes;
    std::vector<std::shared_ptr<EnglishWordGroupData>> classiesGroup;
    std::map<int, std::shared_ptr<EnglishWordGroupData>> groupDataDic;  // group key -> data (the last run)
    std::map<int, WordPtr> words;
    // Rows of the word table.
    int wordCount = 0;

    // Builds the indexes and the groups, once.
    void Init();
    bool isInit() const { return isInit_; }

    WordPtr GetWord(int id) const;
    GroupPtr GetGroup(int type, int smallType) const;
    GroupPtr GetGroupById(int id) const;
    std::shared_ptr<EnglishWordGroupData> GetGroupData(int type, int smallType) const;
    // The row at that position of the sorted groupList; null outside it.
    GroupPtr GetGroupByIdx(int idx) const;

    // False for an id without a row or a null row; true for a free group (unlock_value 0 or less) or one in
    // unlockGroups.
    bool IsUnlockGroup(int id) const;
    bool IsUnlockGroup(const GroupPtr& row) const;
    // A new id is appended, the groups re-sorted, the list saved and OnUnlockGroup raised; a known id changes
    // nothing.
    void UnlockGroupForce(int id);
    // Pays the group's price (unlock_value of unlock_item) and unlocks it, without re-sorting; false and
    // nothing spent for a group already open, without a row, or too little of the item.
    bool UnlockGroup(int id);
    // The group exists and enough of its price is held.
    bool CanUnlockGroup(int id) const;
    // Forgets every unlock and saves the empty list.
    void CleanState();

private:
    void SortGroups();

    bool isInit_ = false;
};
