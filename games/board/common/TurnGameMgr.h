#pragma once
// The turn order of animal chess, ludo and snakes and ladders: a list of participants, a turn pointer that
// cycles through it, a count of full cycles, and the events that tell the open window whose turn it is. Each
// event has a single handler, set by the window that is open (it replaces the last game's). Animal chess uses
// the process-wide instance (inst()); the other windows keep one of their own.

#include <vector>

#include "core/entry/SingerObject.h"
#include "engine/base/Event.h"
#include "games/board/common/TurnGamePlayer.h"

class TurnGameMgr : public SingerObject<TurnGameMgr> {
public:
    enum class State { None = 0, Gaming = 1, Over = 2 };
    // How a new game orders the participants: keep, hand the first move on, or shuffle.
    enum class RestartType { None = 0, Order = 1, Random = 2 };

    TurnGameMgr() = default;

    // An entry may be empty (a seat kept for nobody); the manager hands out whatever stands there.
    std::vector<TurnGamePlayerPtr> players;
    State state = State::None;
    // The cycle count, 1 during the first cycle.
    int turn = 0;
    // -1 before the first turn of a game.
    int curIndex = -1;
    // The last type given to Restart.
    RestartType _restartType = RestartType::None;

    engine::Event<> OnGameStart;
    engine::Event<const TurnGamePlayerPtr&> OnPlayerTurn;
    // The new cycle count, at every return to the first participant.
    engine::Event<int> OnTurnChange;
    // The winners' ids; empty for no winner.
    engine::Event<const std::vector<int>&> OnGameOver;

    // Takes the participants (shuffled with Random), starts the game and, when asked, the first turn. The
    // type is not kept for a later Restart().
    void StarGame(std::vector<TurnGamePlayerPtr> gamePlayers, bool toNextPlayerNow, RestartType restartType);
    // The next participant's turn; past the end a new cycle. Nothing without participants.
    void ToNextPlayer();
    // The current participant's turn again (an extra turn).
    void ContinueCurrentPlayer();
    void Over(const std::vector<int>& winId);
    // A new game with the same participants: Order moves the first one to the end, Random shuffles.
    void Restart(RestartType restartType);
    void Restart() { Restart(_restartType); }
    // Back to before the first turn, without an event.
    void replay();

private:
    void Reorder(RestartType restartType);
    void Begin();
};
