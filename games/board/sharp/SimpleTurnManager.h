#pragma once
// The rotation of numbered players 1 .. PlayCount and who begins each game: always player 1 (Fixed), the one
// after the last beginner (Sort), or a coin toss (Random).

#include "engine/base/Event.h"

class SimpleTurnManager {
public:
    enum class StartType { Fixed = 0, Sort = 1, Random = 2 };

    virtual ~SimpleTurnManager() = default;

    StartType _startType = StartType::Fixed;
    // After each turn change.
    engine::Event<> OnNextTurn;
    int PlayCount = 0;
    int CurrentPlayer = 0;
    // -1 at the start of a game.
    int PrevPlayer = -1;
    // The player who began the current game; 0 before the first game with Fixed and Sort.
    int startPlayer = 0;

    int StartPlayer() const { return startPlayer; }
    // The player after the current one.
    virtual int NextPlayer() const { return CurrentPlayer + 1 > PlayCount ? 1 : CurrentPlayer + 1; }

    void Init(int playCount, StartType type);
    // A new game: the beginner by the start rule becomes the current player.
    void Replay();
    void NextTurn();

private:
    int PickStarter() const;
};
