/*
 * Keeps star counts on three levels: a count per key in the preferences, a copy of it in stars,
 * and a sum per game in kownedStar. Reads fill the two caches on demand; ChangeStar writes the
 * count to the copy and the preferences, marks the game's sum stale and only then raises
 * OnStarChange, so listeners asking for totals get fresh ones. Init must run before sums are read,
 * since they walk the letter, listen-group and word-group indexes and would be cached too low
 * without them.
 */
#include "games/english/data/EnglishGameMgr.h"

#include <algorithm>

#include "core/tasks/TaskManager.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "games/english/data/EnglishDinasourMgr.h"
#include "games/english/data/EnglishGameSettingMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/data/EnglishWordMgr.h"
#include "hub/catalogue/OtherGameMgr.h"

namespace {

using G = EnglishGameType;

}  // namespace

void EnglishGameMgr::Init() {
    if (isInit_) return;
    isInit_ = true;
    // The star total sums the catalogue's English games; the hub builds it first, this only makes sure.
    OtherGameMgr::inst().Init();

    extStar = engine::Prefs::GetInt(kExtStarKey, 0);

    alphabets.clear();
    alphabetsById.clear();
    listenAlphabetGroups.clear();
    for (const auto& row : EnglishAlphabetList::inst().list) {
        if (!row) continue;
        alphabets[row->name] = row;
        alphabetsById[row->id] = row;
        // Several letters can share a listen group; keeping each group once makes SumStars count
        // its stars once.
        if (std::find(listenAlphabetGroups.begin(), listenAlphabetGroups.end(), row->listen_group) ==
            listenAlphabetGroups.end())
            listenAlphabetGroups.push_back(row->listen_group);
    }

    EnglishWordMgr::inst().Init();
    EnglishDinasourMgr::inst().Init();
    EnglishGameSettingMgr::inst().Init();
    EnglishLearnStateMgr::inst().Init();
    OnStarChange.Add(this, &EnglishGameMgr::ReportTask);
}

void EnglishGameMgr::ReportTask(int, int, int) {
    TaskManager::inst().NotifyCheckCanComplete(TaskManager::LearnEnglish, GetStars());
}

std::vector<int> EnglishGameMgr::ListedGames() const {
    std::vector<int> games;
    auto& catalogue = OtherGameMgr::inst();
    // A catalogue without the English group yields an empty list, which leaves GetStars with the
    // extra stars alone.
    if (auto it = catalogue.groupsGames.find(OtherGameGroupType::EnglishGameGroup); it != catalogue.groupsGames.end())
        for (const auto& row : it->second)
            if (row) games.push_back(row->id);
    return games;
}

int EnglishGameMgr::GetStars() {
    int total = extStar;
    for (int game : ListedGames()) total += GetStar(game);
    return total;
}

int EnglishGameMgr::GetStar(int game) {
    if (!HasStar(game)) return 0;
    // A missing entry and -1 both lead to a new sum; 0 is a valid cached sum, so it cannot serve
    // as the stale mark.
    if (auto it = kownedStar.find(game); it != kownedStar.end() && it->second != -1) return it->second;
    const int sum = SumStars(game);
    kownedStar[game] = sum;
    return sum;
}

// Walks the units by the ids their keys are saved under, passing 0 as the unused id2 of the letter
// games. A game that fits none of the branches sums to 0.
int EnglishGameMgr::SumStars(int game) {
    int sum = 0;
    if (game == G::WriteUnit || game == G::FindUnit) {
        for (const auto& [id, row] : alphabetsById) sum += GetStar(game, id, 0);
    } else if (game == G::ListenUnit) {
        for (int group : listenAlphabetGroups) sum += GetStar(game, group, 0);
    } else if (G::IsWordGroupGame(game)) {
        for (const auto& data : EnglishWordMgr::inst().classiesGroup)
            sum += GetStar(game, data->type, data->small_type);
    }
    return sum;
}

int EnglishGameMgr::GetStar(int game, int id) {
    if (G::IsLetterGame(game)) return GetStar(game, id, 0);
    if (G::IsWordGroupGame(game)) return GetStar(game, id, 1);
    return 0;
}

int EnglishGameMgr::GetStar(int game, int id, int id2) {
    const std::string key = GetStarKey(game, id, id2);
    return key.empty() ? 0 : getStar(key);
}

std::string EnglishGameMgr::GetStarKey(int game, int id, int id2) {
    // Game 20 with id 5 gives EN_STAR_20_5; id2 is left out, so its value does not matter here.
    if (G::IsLetterGame(game)) return "EN_STAR_" + std::to_string(game) + "_" + std::to_string(id);
    if (G::IsWordGroupGame(game))
        return "EN_STAR_" + std::to_string(game) + "_" + std::to_string(id) + "_" + std::to_string(id2);
    return {};
}

int EnglishGameMgr::getStar(const std::string& key) {
    if (auto it = stars.find(key); it != stars.end()) return it->second;
    const int count = engine::Prefs::GetInt(key, 0);
    // A key that was never saved is cached as 0 too, so later reads of it skip the preferences.
    stars.emplace(key, count);
    return count;
}

void EnglishGameMgr::ChangeStar(int game, int id, int id2, int count, bool forceSet) {
    const std::string key = GetStarKey(game, id, id2);
    if (key.empty()) {
        engine::LogWarning(engine::Concat("EnglishGameMgr: game ", game, " keeps no stars"));
        return;
    }
    // With 3 saved, an offer of 2 or 3 stores and raises nothing, while forceSet lets even an
    // equal or lower count through.
    if (getStar(key) >= count && !forceSet) return;
    stars[key] = count;
    engine::Prefs::SetInt(key, count);
    // Must come before the event: a listener calling GetStars would otherwise get the old sum.
    kownedStar[game] = -1;
    OnStarChange(game, id, id2);
}

void EnglishGameMgr::AddExtStar(int star, bool save) {
    extStar += star;
    // An unsaved addition stays in memory and is written with the next saved one: 2 unsaved, then
    // 3 saved, stores 5 more than before.
    if (save) engine::Prefs::SetInt(kExtStarKey, extStar);
    OnStarChange(G::NONE, 0, 0);
}

int EnglishGameMgr::GetStarTotal(int game) {
    auto setting = EnglishGameSettingMgr::inst().GetSetting(game);
    if (!setting) return 0;
    const auto& words = EnglishWordMgr::inst();
    // A positive word_group_oriel_star is a flat amount per group, whatever its number of words,
    // and takes precedence over one_unit_star: 3 stars over 12 groups give 36.
    if (setting->word_group_oriel_star > 0) {
        return setting->unit_type == 2 ? setting->word_group_oriel_star * static_cast<int>(words.classiesGroup.size())
                                       : 0;
    }
    if (setting->unit_type == 2) return setting->one_unit_star * words.wordCount;
    if (setting->unit_type == 1) return setting->one_unit_star * static_cast<int>(alphabets.size());
    return 0;
}

int EnglishGameMgr::GetStarTotal(int game, int id, int id2) {
    if (G::IsLetterGame(game)) {
        const auto& rows = EnglishAlphabetList::inst().list;
        if (rows.empty() || !rows.front()) return 0;
        const auto& first = *rows.front();
        if (game == G::FindUnit) return first.find_star_get;
        if (game == G::WriteUnit) return first.write_star_get;
        return first.listen_star_get;
    }
    auto setting = EnglishGameSettingMgr::inst().GetSetting(game);
    if (!setting) return 0;
    if (setting->word_group_oriel_star > 0) return setting->word_group_oriel_star;
    if (setting->unit_type == 1) return setting->one_unit_star;
    if (setting->unit_type == 2) {
        auto data = EnglishWordMgr::inst().GetGroupData(id, id2);
        // A group of 8 words at 2 stars a word gives 16; an unknown group counts as a single word.
        return data ? setting->one_unit_star * static_cast<int>(data->list.size()) : setting->one_unit_star;
    }
    return 0;
}

int EnglishGameMgr::GetStarsTotal() {
    int total = 0;
    const auto& catalogue = OtherGameMgr::inst();
    for (const auto& [game, row] : EnglishGameSettingMgr::inst().settings) {
        auto listed = catalogue.GetGame(static_cast<OtherGameType>(game));
        // A game with a setting adds nothing when the catalogue does not have it or its available
        // is not 1. Extra stars are not part of this maximum.
        if (listed && listed->available == 1) total += GetStarTotal(game);
    }
    return total;
}

bool EnglishGameMgr::HasStar(int game) {
    return game != G::LearnUnit && game != G::LearnWord;
}

EnglishGameMgr::AlphabetPtr EnglishGameMgr::GetAlphabet(std::string_view name) const {
    auto it = alphabets.find(name);
    return it == alphabets.end() ? nullptr : it->second;
}

EnglishGameMgr::AlphabetPtr EnglishGameMgr::GetAlphabet(int id) const {
    auto it = alphabetsById.find(id);
    return it == alphabetsById.end() ? nullptr : it->second;
}

int EnglishGameMgr::GetAlphabetId(std::string_view name) const {
    auto row = GetAlphabet(name);
    return row ? row->id : -1;
}

std::shared_ptr<EnglishWords> EnglishGameMgr::GetWord(int id) const {
    return EnglishWordMgr::inst().GetWord(id);
}

void EnglishGameMgr::CleanStars() {
    for (int game : ListedGames()) {
        if (game == G::WriteUnit || game == G::FindUnit) {
            // Forcing is needed because 0 does not beat a saved count. Each call raises
            // OnStarChange, so the listeners run once per letter.
            for (const auto& [id, row] : alphabetsById) ChangeStar(game, id, 0, 0, true);
        } else if (game == G::ListenUnit) {
            for (int group : listenAlphabetGroups) ChangeStar(game, group, 0, 0, true);
        } else if (G::IsWordGroupGame(game)) {
            for (const auto& data : EnglishWordMgr::inst().classiesGroup) {
                const std::string key = GetStarKey(game, data->type, data->small_type);
                engine::Prefs::DeleteKey(key);
                stars.erase(key);
            }
            // The counts are gone from the preferences and from stars, so the next GetStar(game)
            // has to sum again instead of returning the old value.
            kownedStar[game] = -1;
        }
    }
}
