#pragma once
// Game-service sign-in, leaderboards and achievements: no service is connected; the result handlers only log.

#include <string>

#include "core/entry/SingerObject.h"

class SocialManager : public SingerObject<SocialManager> {
public:
    bool GameCenterState = false;
    std::string userInfo;

    void Init() {}
    void OpenLeaderboard() {}
    void OpenAchievenments() {}
    void ReportProgress(const std::string& key, double process) {}
    void HandleAuthenticated(bool success);
    void ReportLeaderboard(const std::string& key, long long score);
    void HandleScoreReported(bool success);
    void HandleProgressReported(bool success);
};
