/*
 * Mirrors a few preferences integers in static fields and announces changes through EventBroader.
 * Init loads the two levels and Init2 the seen flags; Init2 needs the game table to be filled.
 * Levels are changed in memory and storage together, while a single seen flag is changed in
 * storage only.
 */
#include "hub/catalogue/UserDataHelper.h"

#include "core/events/EventBroader.h"
#include "core/table/OtherGame.h"
#include "engine/storage/Prefs.h"

namespace {

void SetLevel(int& held, int lv, std::string_view key) {
    // Compares with the value in memory, so Init must have run: with 3 stored but held still 0,
    // setting 0 would be dropped and the 3 would remain.
    if (lv == held) return;
    // Updated before the event, which has no payload, so listeners can read the new level from the
    // field.
    held = lv;
    engine::Prefs::SetInt(key, lv);
    EventBroader::inst().BroadEvent(key);
}

}  // namespace

std::string UserDataHelper::SeeKey(OtherGameType type) {
    return std::string(OtherGameNewSee) + std::to_string(static_cast<int>(type));
}

void UserDataHelper::Init() {
    FindDiffLvl = engine::Prefs::GetInt(FindDiffLvl_KEY, 0);
    FindOutLvl = engine::Prefs::GetInt(FindOutLvl_KEY, 0);
}

void UserDataHelper::Init2() {
    otherGameIsSee.clear();
    for (const auto& row : OtherGameList::inst().list) {
        if (!row) continue;
        const auto type = static_cast<OtherGameType>(row->id);
        otherGameIsSee[type] = engine::Prefs::GetInt(SeeKey(type), 0);
    }
}

int UserDataHelper::GetOtherGameSeeState(OtherGameType type) {
    auto it = otherGameIsSee.find(type);
    return it == otherGameIsSee.end() ? 0 : it->second;
}

void UserDataHelper::SetOtherGameSee(OtherGameType type) {
    engine::Prefs::SetInt(SeeKey(type), 1);
    EventBroader::inst().BroadEvent(OtherGameNewSee, type);
}

void UserDataHelper::CleanOtherGameSee() {
    for (const auto& row : OtherGameList::inst().list)
        if (row) engine::Prefs::SetInt(SeeKey(static_cast<OtherGameType>(row->id)), 0);
    // Reads the zeros just written; without this the map would keep its old flags.
    Init2();
}

void UserDataHelper::CleanOtherGameSee(OtherGameType type) {
    engine::Prefs::SetInt(SeeKey(type), 0);
}

void UserDataHelper::SetFindDiffencesSeeLv(int lv) {
    SetLevel(FindDiffLvl, lv, FindDiffLvl_KEY);
}

void UserDataHelper::SetFindOutSeeLv(int lv) {
    SetLevel(FindOutLvl, lv, FindOutLvl_KEY);
}
