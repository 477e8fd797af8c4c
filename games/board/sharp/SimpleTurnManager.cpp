/*
 * Picks who begins each round and passes the turn on, remembering the previous player.
 */
#include "games/board/sharp/SimpleTurnManager.h"

#include "engine/base/Random.h"

void SimpleTurnManager::Init(int playCount, StartType type) {
    PlayCount = playCount;
    _startType = type;
    // Under Sort, 0 means nobody has begun yet, so the first Replay picks player 1.
    CurrentPlayer = startPlayer = type == StartType::Random ? PickStarter() : 0;
}

void SimpleTurnManager::Replay() {
    CurrentPlayer = startPlayer = PickStarter();
    PrevPlayer = -1;
}

void SimpleTurnManager::NextTurn() {
    PrevPlayer = CurrentPlayer;
    CurrentPlayer = NextPlayer();
    OnNextTurn.Invoke();
}

int SimpleTurnManager::PickStarter() const {
    switch (_startType) {
        case StartType::Sort:
            // With two players the beginners run 1, 2, 1.
            return startPlayer + 1 > PlayCount ? 1 : startPlayer + 1;
        case StartType::Random:
            return engine::Random::value() > 0.5f ? 1 : 2;
        case StartType::Fixed:
            break;
    }
    return 1;
}
