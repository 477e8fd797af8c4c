/*
 * Hands turns round the participant list and reports each step through events. Every start, new or
 * repeated, goes through Begin, which resets the pointer and count before OnGameStart is raised.
 * Restart does not open the first turn, so ToNextPlayer has to be called after it.
 */
#include "games/board/common/TurnGameMgr.h"

#include <algorithm>
#include <utility>

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"

void TurnGameMgr::StarGame(std::vector<TurnGamePlayerPtr> gamePlayers, bool toNextPlayerNow, RestartType restartType) {
    players = std::move(gamePlayers);
    if (restartType == RestartType::Random) UtilsCollections::getRandomFromArray(players);
    Begin();
    if (toNextPlayerNow) ToNextPlayer();
}

void TurnGameMgr::ToNextPlayer() {
    if (players.empty()) return;
    ++curIndex;
    if (curIndex >= static_cast<int>(players.size())) {
        // Count and pointer are both updated before OnTurnChange. With three participants, the
        // call after index 2 raises OnTurnChange with 2, then gives index 0 its turn.
        ++turn;
        curIndex = 0;
        OnTurnChange.Invoke(turn);
    }
    OnPlayerTurn.Invoke(players[static_cast<std::size_t>(curIndex)]);
}

void TurnGameMgr::ContinueCurrentPlayer() {
    // Before the first turn the index is -1, which must not reach the list.
    if (curIndex < 0 || curIndex >= static_cast<int>(players.size())) {
        engine::LogError(engine::Concat("TurnGameMgr: no current participant to continue (index ", curIndex, ")"));
        return;
    }
    OnPlayerTurn.Invoke(players[static_cast<std::size_t>(curIndex)]);
}

void TurnGameMgr::Over(const std::vector<int>& winId) {
    state = State::Over;
    OnGameOver.Invoke(winId);
}

void TurnGameMgr::Restart(RestartType restartType) {
    _restartType = restartType;
    Reorder(restartType);
    Begin();
}

void TurnGameMgr::replay() {
    curIndex = -1;
    state = State::Gaming;
    turn = 1;
}

void TurnGameMgr::Reorder(RestartType restartType) {
    if (restartType == RestartType::Random) {
        UtilsCollections::getRandomFromArray(players);
    } else if (restartType == RestartType::Order && !players.empty()) {
        // A, B, C becomes B, C, A; as Begin resets the pointer, B then opens the game.
        std::rotate(players.begin(), players.begin() + 1, players.end());
    }
}

void TurnGameMgr::Begin() {
    replay();
    OnGameStart.Invoke();
}
