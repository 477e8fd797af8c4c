#pragma once
// A game's status machine: UnStart -> Gaming <-> Stop, Over from anywhere, RestartGame back to Gaming.
// Calls that do not fit the current status change nothing. Subclasses fill the Do... hooks; the per-frame
// and fixed-step hooks run only while Gaming.

#include <cstdint>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/PropertyTraits.h"

class ZinGame : public engine::Component {
    ENGINE_COMPONENT(ZinGame)

public:
    enum class GameStatus { UnStart = 0, Gaming = 1, Stop = 2, Over = 3 };

    engine::Event<> OnStop;
    engine::Event<> OnStart;
    engine::Event<> OnContinue;
    engine::Event<> OnOver;
    engine::Event<> OnReset;
    // Local time in whole seconds since year 1 at the last start.
    std::int64_t gameStartTime = 0;
    GameStatus status = GameStatus::UnStart;
    // Called with the amount added, not the total.
    engine::Event<int> OnScoreChange;
    engine::Event<int> OnMoneyChange;
    int score = 0;
    int money = 0;

    // Calls DoInit; nothing in the base calls it.
    void Init();
    void StartGame();
    void Stop();
    void Continue();
    void Over();
    void RestartGame();
    void AddScore(int n);
    void AddMoney(int n);

    bool isStop() const { return status == GameStatus::Stop; }
    bool isGaming() const { return status == GameStatus::Gaming; }

    void Update() override;
    void FixedUpdate() override;

protected:
    virtual void DoInit() {}
    virtual void DoOver() {}
    virtual void DoResetGame() {}
    virtual void DoStartGame() {}
    virtual void DoConinue() {}
    virtual void DoStop() {}
    virtual void DoUpdate() {}
    virtual void DoFixedUpdate() {}

    // An AnalyticsManager::AnalyticsType (GameTimes 6, StopTimes 7) and a value, to the analytics manager.
    static constexpr int kGameTimes = 6;
    static constexpr int kStopTimes = 7;
    void SendStatistics(int type, int value);
};

template <>
struct engine::EnumNames<ZinGame::GameStatus> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<std::string_view, ZinGame::GameStatus> kNames[] = {
        {"UnStart", ZinGame::GameStatus::UnStart},
        {"Gaming", ZinGame::GameStatus::Gaming},
        {"Stop", ZinGame::GameStatus::Stop},
        {"Over", ZinGame::GameStatus::Over},
    };
};
