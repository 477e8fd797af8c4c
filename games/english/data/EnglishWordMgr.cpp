/*
 * Builds lookups over the group rows and the words, and tracks which groups are unlocked. Init
 * loads the saved unlocks before it sorts, since the sort puts unlocked groups first; it gathers
 * the words by type and cuts each type into runs of equal small_type, which fill classiesGroup and
 * groupDataDic. Both ways of unlocking save the list before they call OnUnlockGroup.
 */
#include "games/english/data/EnglishWordMgr.h"

#include <algorithm>

#include "core/data/UtilsTableData.h"
#include "hub/catalogue/ItemMgrWrap.h"

void EnglishWordMgr::Init() {
    // The lists and wordCount are added to without being cleared, so a second run would double
    // them.
    if (isInit_) return;
    isInit_ = true;

    for (const auto& row : EnglishWordsGroupList::inst().list) {
        if (!row) continue;
        groupList.push_back(row);
        groupDic[GroupKey(row->type, row->small_type)] = row;
        groupDicById[row->id] = row;
    }
    unlockGroups = *UtilsTableData::GetIntListFromCache(kUnlockKey, false);

    for (const auto& word : EnglishWordsList::inst().list) {
        if (!word) continue;
        ++wordCount;
        auto [it, isNew] = classies.try_emplace(word->type);
        // Noting a type at its first word keeps classiesTypes in table order, and the groups built
        // from it follow that order.
        if (isNew) classiesTypes.push_back(word->type);
        it->second.push_back(word);
        words[word->id] = word;
    }

    for (int type : classiesTypes) {
        std::shared_ptr<EnglishWordGroupData> open;
        for (const auto& word : classies[type]) {
            // Only neighbours within a type are compared: small types 1, 1, 2, 2 open two groups,
            // so the words of a group must stand together in the table.
            if (!open || open->small_type != word->small_type) {
                open = std::make_shared<EnglishWordGroupData>();
                open->type = type;
                open->small_type = word->small_type;
                classiesGroup.push_back(open);
            }
            open->list.push_back(word);
        }
    }
    for (const auto& data : classiesGroup) groupDataDic[GroupKey(data->type, data->small_type)] = data;

    SortGroups();
}

EnglishWordMgr::WordPtr EnglishWordMgr::GetWord(int id) const {
    auto it = words.find(id);
    return it == words.end() ? nullptr : it->second;
}

EnglishWordMgr::GroupPtr EnglishWordMgr::GetGroup(int type, int smallType) const {
    auto it = groupDic.find(GroupKey(type, smallType));
    return it == groupDic.end() ? nullptr : it->second;
}

EnglishWordMgr::GroupPtr EnglishWordMgr::GetGroupById(int id) const {
    auto it = groupDicById.find(id);
    return it == groupDicById.end() ? nullptr : it->second;
}

std::shared_ptr<EnglishWordGroupData> EnglishWordMgr::GetGroupData(int type, int smallType) const {
    auto it = groupDataDic.find(GroupKey(type, smallType));
    return it == groupDataDic.end() ? nullptr : it->second;
}

EnglishWordMgr::GroupPtr EnglishWordMgr::GetGroupByIdx(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(groupList.size())) return nullptr;
    return groupList[static_cast<std::size_t>(idx)];
}

bool EnglishWordMgr::IsUnlockGroup(int id) const {
    return IsUnlockGroup(GetGroupById(id));
}

bool EnglishWordMgr::IsUnlockGroup(const GroupPtr& row) const {
    if (!row) return false;
    // A group without a price is open from the start and need not be in unlockGroups.
    if (row->unlock_value <= 0) return true;
    return std::find(unlockGroups.begin(), unlockGroups.end(), row->id) != unlockGroups.end();
}

void EnglishWordMgr::UnlockGroupForce(int id) {
    // An id already in the list returns here, before anything is saved or OnUnlockGroup is called.
    // No item is charged on this path.
    if (std::find(unlockGroups.begin(), unlockGroups.end(), id) != unlockGroups.end()) return;
    unlockGroups.push_back(id);
    SortGroups();
    UtilsTableData::SaveDatas(kUnlockKey, unlockGroups);
    OnUnlockGroup(id);
}

bool EnglishWordMgr::UnlockGroup(int id) {
    GroupPtr row = GetGroupById(id);
    if (!row || IsUnlockGroup(row)) return false;
    // The charge comes before the unlock: when it fails, the group stays locked and nothing is
    // saved. The check above keeps an open group from being charged again.
    if (!ItemMgrWrap::UseItem(row->unlock_item, row->unlock_value, "UNLOCK_WORD", false, false)) return false;
    unlockGroups.push_back(id);
    UtilsTableData::SaveDatas(kUnlockKey, unlockGroups);
    OnUnlockGroup(id);
    return true;
}

bool EnglishWordMgr::CanUnlockGroup(int id) const {
    GroupPtr row = GetGroupById(id);
    return row && ItemMgrWrap::IsItemEngouh(row->unlock_item, row->unlock_value);
}

void EnglishWordMgr::CleanState() {
    unlockGroups.clear();
    UtilsTableData::SaveDatas(kUnlockKey, unlockGroups);
}

void EnglishWordMgr::SortGroups() {
    std::stable_sort(groupList.begin(), groupList.end(), [this](const GroupPtr& a, const GroupPtr& b) {
        const bool ua = IsUnlockGroup(a), ub = IsUnlockGroup(b);
        // An unlocked group with sort 5 comes before a locked one with sort 1; sort, type and
        // small_type decide only between groups in the same state.
        if (ua != ub) return ua;
        if (a->sort != b->sort) return a->sort < b->sort;
        if (a->type != b->type) return a->type < b->type;
        return a->small_type < b->small_type;
    });
}
