/*
 * Indexes the setting rows by game and answers from that index. The readers of single values go
 * through GetSetting and turn a missing row into 0 or false, so their callers need no null check.
 */
#include "games/english/data/EnglishGameSettingMgr.h"

void EnglishGameSettingMgr::Init() {
    // Clearing first lets a repeated Init drop rows that are no longer in the table.
    settings.clear();
    for (const auto& row : EnglishGameSettingList::inst().list) {
        if (row) settings[row->type] = row;
    }
}

std::shared_ptr<EnglishGameSetting> EnglishGameSettingMgr::GetSetting(int game) const {
    auto it = settings.find(game);
    return it == settings.end() ? nullptr : it->second;
}

int EnglishGameSettingMgr::GetEnglishGameType(int game) const {
    auto row = GetSetting(game);
    return row ? row->unit_type : 0;
}

int EnglishGameSettingMgr::GetGroupSameStar(int game) const {
    auto row = GetSetting(game);
    return row ? row->word_group_oriel_star : 0;
}

bool EnglishGameSettingMgr::IsAllGroupSameStar(int game) const {
    auto row = GetSetting(game);
    return row && row->word_group_oriel_star > 0;
}
