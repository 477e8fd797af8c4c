#pragma once
// The star rules of the English games, one setting row per game (a later row of the same game replaces an
// earlier one). A game without a row gives no stars.

#include <map>
#include <memory>

#include "core/entry/SingerObject.h"
#include "core/table/EnglishGameSetting.h"

class EnglishGameSettingMgr : public SingerObject<EnglishGameSettingMgr> {
public:
    std::map<int, std::shared_ptr<EnglishGameSetting>> settings;

    void Init();
    // The row of the game, or null.
    std::shared_ptr<EnglishGameSetting> GetSetting(int game) const;
    // unit_type: 1 letters, 2 words; 0 without a row.
    int GetEnglishGameType(int game) const;
    // word_group_oriel_star; 0 without a row.
    int GetGroupSameStar(int game) const;
    bool IsAllGroupSameStar(int game) const;
};
