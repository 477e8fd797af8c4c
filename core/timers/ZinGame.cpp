/*
 * Moves a game between its statuses and tells subclasses and listeners about each move. A
 * transition first checks the status where one is required, then sets the new one, then runs the
 * subclass hook and last raises the event, so both already see the new status. Starting and
 * stopping also report a count of 1 to analytics.
 */
#include "core/timers/ZinGame.h"

#include "core/dormant/AnalyticsManager.h"
#include "core/utils/UtilsTime.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinGame>([](auto& type) {
    type.Field("gameStartTime", &ZinGame::gameStartTime);
    type.Field("status", &ZinGame::status);
    type.Field("score", &ZinGame::score);
    type.Field("money", &ZinGame::money);
});
}  // namespace

void ZinGame::Init() { DoInit(); }

void ZinGame::StartGame() {
    if (status != GameStatus::UnStart && status != GameStatus::Over) return;
    status = GameStatus::Gaming;
    gameStartTime = UtilsTime::GetNowSecond();
    // Written directly rather than through AddScore and AddMoney, so a start raises no change
    // events.
    score = 0;
    money = 0;
    DoStartGame();
    OnStart();
    SendStatistics(kGameTimes, 1);
}

void ZinGame::Stop() {
    if (status != GameStatus::Gaming) return;
    status = GameStatus::Stop;
    DoStop();
    OnStop();
    SendStatistics(kStopTimes, 1);
}

void ZinGame::Continue() {
    if (status != GameStatus::Stop) return;
    status = GameStatus::Gaming;
    DoConinue();
    OnContinue();
}

void ZinGame::Over() {
    status = GameStatus::Over;
    DoOver();
    OnOver();
}

void ZinGame::RestartGame() {
    // StartGame refuses Gaming and Stop, so the status must go back to UnStart first.
    status = GameStatus::UnStart;
    DoResetGame();
    OnReset();
    StartGame();
}

void ZinGame::AddScore(int n) {
    score += n;
    OnScoreChange(n);
}

void ZinGame::AddMoney(int n) {
    money += n;
    OnMoneyChange(n);
}

void ZinGame::Update() {
    if (status == GameStatus::Gaming) DoUpdate();
}

void ZinGame::FixedUpdate() {
    if (status == GameStatus::Gaming) DoFixedUpdate();
}

void ZinGame::SendStatistics(int type, int value) {
    AnalyticsManager::inst().SendAnalytics(static_cast<AnalyticsManager::AnalyticsType>(type), value);
}
