/*
 * Moves seat lists between the preferences and their JSON text, and picks the name to show for a
 * seat.
 */
#include "games/board/seats/ChessPlayerSetMgr.h"

#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "games/board/seats/ChessPlayerSetList.h"

ChessPlayerSets ChessPlayerSetMgr::GetPlayerSets(std::string_view key, const ChessPlayerSets& defaultPs) {
    const std::string text = engine::Prefs::GetString(key, "");
    // A key never saved and an empty text look alike here, so a first launch gets the defaults
    // without a log line. The returned list points to the same seat records as defaultPs, so edits
    // to them show in both.
    if (text.empty()) return defaultPs;
    std::optional<ChessPlayerSetList> saved = ChessPlayerSetList::Parse(text);
    if (!saved) {
        engine::LogError(
            engine::Concat("ChessPlayerSetMgr: the seats saved under \"", key, "\" do not read; using the defaults"));
        return defaultPs;
    }
    if (saved->list.empty()) {
        engine::LogError(engine::Concat("ChessPlayerSetMgr: no seat saved under \"", key, "\"; using the defaults"));
        return defaultPs;
    }
    return std::move(saved->list);
}

bool ChessPlayerSetMgr::SavePlayerSets(std::string_view key, const ChessPlayerSets& ps) {
    ChessPlayerSetList saved;
    saved.list = ps;
    return engine::Prefs::SetString(key, saved.ToJson());
}

// The computer check comes first, so a name left on a computer seat is not shown. A null player or
// an empty name at index 0 gives the localised word followed by 1.
std::string ChessPlayerSetMgr::GetPlayerName(const ChessPlayerSet* player, int index) {
    LanguageManager& lang = LanguageManager::inst();
    if (player && player->isRobot) return lang.GetTxt("AI Robot");
    if (player && !player->name.empty()) return player->name;
    return lang.GetTxt("玩家") + std::to_string(index + 1);
}
